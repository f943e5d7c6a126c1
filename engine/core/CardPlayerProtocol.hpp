#pragma once

#include "engine/core/Seats.hpp"

namespace engine_mrvk::core {

// Something that belongs to one seat, or to `NoPlayer`.
class PlayerIndexProtocol {
public:
  virtual ~PlayerIndexProtocol() = default;

  unsigned getPlayerIndex() const { return playerIndex_; }
  virtual void setPlayerIndex(unsigned index) { playerIndex_ = index; }
  virtual void resetPlayerIndex() { setPlayerIndex(NoPlayer); }

private:
  unsigned playerIndex_ = NoPlayer;
};

// How something is to be drawn, relative to its seat. The default leaves it as it is.
struct Transformation {
  float rotation = 0;
  float scale = 1;
  float x = 0;
  float y = 0;

  bool operator==(const Transformation&) const = default;
};

// What a transformation is asked for.
class TransformationArgumentProtocol {
public:
  virtual ~TransformationArgumentProtocol() = default;
};

class TransformationProtocol {
public:
  virtual ~TransformationProtocol() = default;
  virtual Transformation getTransformation(
      const TransformationArgumentProtocol& argument) const = 0;
};

namespace detail {

class CardPlayerProtocolBase : public PlayerIndexProtocol, public TransformationProtocol {
public:
  virtual void onDealingCardStarted() = 0;
  virtual void onDealingCardFinished() = 0;
};

}  // namespace detail

// A seat as the dealer sees it: told when the deal starts, of each card, and when it has finished.
template <class Card>
class CardPlayerProtocol : public detail::CardPlayerProtocolBase {
public:
  virtual Transformation getCardTransformation(const Card& card) const = 0;
  virtual void onCardDealt(unsigned index, const Card& card) = 0;
};

// The base of a dealer of `Card`s. How it deals is the game table's business.
template <class Card>
class CardDeckProtocol {
public:
  using Player = CardPlayerProtocol<Card>;

  virtual ~CardDeckProtocol() = default;
};

}  // namespace engine_mrvk::core
