#pragma once

#include <functional>
#include <vector>

#include "Classes/adapter/mrvk/CardPlayer_MRVK.hpp"

namespace morvantelisk {

// The dealer: knows the seats that get cards, which it does not own. There are at most four, each
// with an index of its own.
class CardDeck_MRVK : public thirteen::CardDeckProtocol {
public:
  using Callback = std::function<void()>;

  // At the usual pace.
  virtual void dealCards(const Callback& onFinished, unsigned firstPlayer, const Hands& hands);
  // Each card flies for `flight` seconds, and leaves `gap` seconds after the one before.
  virtual void dealCards(const Callback& onFinished, unsigned firstPlayer, const Hands& hands,
                         float flight, float gap) = 0;

  void clearAllPlayers() { players_.clear(); }
  void addPlayer(CardPlayer_MRVK* player);
  void removePlayer(CardPlayer_MRVK* player);
  void notify(const std::function<void(CardPlayer_MRVK*)>& tell);

  // Fails an assertion unless the seats are as they must be.
  void verify() const;

protected:
  std::vector<CardPlayer_MRVK*> players_;
};

}  // namespace morvantelisk
