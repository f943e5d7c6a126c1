#pragma once

#include <chrono>
#include <vector>

#include "Classes/adapter/mrvk/PlayerProtocol_MRVK.hpp"
#include "Classes/adapter/mrvk/TableListener.hpp"
#include "engine/thirteen/Action.hpp"
#include "engine/thirteen/CardPlayerProtocol.hpp"
#include "platform/stage/core/Geometry.hpp"

namespace stage {
class Node;
}

namespace morvantelisk {

class Emotion;

// A seat at the table, whoever plays it: its door to the controller, and its purse.
class CardPlayer_MRVK : public PlayerProtocol_MRVK,
                        public TableListener,
                        public thirteen::CardPlayerProtocol {
public:
  // ---- The view
  virtual void show() = 0;
  virtual void hide() = 0;
  virtual void setMoney(long long money) = 0;
  virtual void setDebugEnabled(bool enabled) = 0;
  // A gain or a loss. It fades while the game goes on, and stays once the game is over.
  virtual void showChangedPoints(long long value, bool continuing) = 0;
  // The change that has stayed; 0 if none has.
  virtual long long getFinalChange() const = 0;
  // A sticker as glad as `point` says.
  virtual void showEmotion(signed char point) const;
  // The sticker that the seat still shows; null if none.
  const Emotion* getShownSticker() const;
  void showSticker(const Emotion& emotion) const;
  // In world points: where dealt cards fly to, and played ones from.
  virtual stage::Vec2 getDealingPosition() const = 0;
  virtual stage::Node* getEmotionContainer() const = 0;
  engine_mrvk::core::Transformation getCardTransformation(const Card&) const override { return {}; }

  // ---- Moves. These two send nothing, and answer false, unless the move is legal and the seat's
  // to make.
  bool play(CardCollection cards) const;
  bool pass() const;
  // Has the computer find this seat's move, and make it.
  void think() const;
  bool verify(CardCollection selection) const;
  std::vector<thirteen::Action> getLegalMoves() const;
  std::vector<thirteen::Action> getPossibleMoves() const;

  void setThinkingDuration(std::chrono::milliseconds duration) { thinkingDuration_ = duration; }
  void setWaitingDuration(std::chrono::milliseconds duration) { waitingDuration_ = duration; }

  // ---- Money
  // Pays `delta` points at the present stake, if `player` is this seat, and shows that.
  virtual void onPointsChanged(unsigned player, long long newTotal, long long delta);
  virtual long long getChangedMoney(long long points, PointMode mode) const;

protected:
  explicit CardPlayer_MRVK(PointMode mode) : pointMode_(mode) {}

  bool isSeatOf(unsigned player) const { return player == getPlayerIndex(); }
  // What the seat shows for so many points: money where the game is for money.
  long long getShownChange(long long points) const;

  const PointMode pointMode_;

private:
  bool hasTurn() const;

  std::chrono::milliseconds waitingDuration_{};
  std::chrono::milliseconds thinkingDuration_{};
  // The last sticker shown, which the view's container may since have let go. Showing one is a
  // matter of the view alone, hence const.
  mutable const Emotion* sticker_ = nullptr;
};

}  // namespace morvantelisk
