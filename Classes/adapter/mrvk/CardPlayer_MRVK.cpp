/*
 * Turns a seat's wishes into calls on the current controller, and changes of points into money, a
 * shown number and a sticker. A move is checked against the event queue and the state before it is
 * sent. A change of points runs from `onPointsChanged` through the stake to the purse, then to the
 * view, and ends in `showEmotion`, which picks a sticker for `showSticker`.
 */
#include "Classes/adapter/mrvk/CardPlayer_MRVK.hpp"

#include <algorithm>
#include <limits>

#include "Classes/common/Emotion.hpp"
#include "Classes/common/Money.hpp"
#include "engine/thirteen/ThirteenController.hpp"
#include "platform/stage/scene/Node.hpp"

namespace morvantelisk {
namespace {

constexpr float StickerSeconds = 2;

}  // namespace

// A move that was sent queues its events, so a second press finds the table not yet caught up.
bool CardPlayer_MRVK::hasTurn() const {
  const std::size_t queued = eventQueue().getEventCount();
  // One waiting event is fine if it asks for a move; with two, or one of another kind, the views
  // are still behind. The count is tested first, so the next event is read only when there is one.
  const bool caughtUp = queued == 0 || (queued == 1 && isTurnEvent(eventQueue().getNextEvent()));
  return caughtUp && !currentState().isOver() && isSeatOf(currentState().getNextPlayerIndex());
}

bool CardPlayer_MRVK::play(CardCollection cards) const {
  if (!hasTurn() || cards.empty() || !verify(cards)) return false;
  if (!currentState().getCollection(getPlayerIndex()).contains(cards)) return false;
  // The call does not name a seat, so `hasTurn` must first have made sure that the next player is
  // this one.
  controller().play(cards);
  return true;
}

bool CardPlayer_MRVK::pass() const {
  // At the start of a round a pass is refused: the seat has to lead.
  if (!hasTurn() || currentState().isNewRound()) return false;
  controller().pass();
  return true;
}

void CardPlayer_MRVK::think() const {
  controller().think(getPlayerIndex(), thinkingDuration_, waitingDuration_);
}

bool CardPlayer_MRVK::verify(CardCollection selection) const {
  return controller().verify(selection);
}

std::vector<thirteen::Action> CardPlayer_MRVK::getLegalMoves() const {
  return currentState().getLegalMoves(getPlayerIndex());
}

std::vector<thirteen::Action> CardPlayer_MRVK::getPossibleMoves() const {
  return currentState().getPossibleMoves(getPlayerIndex());
}

long long CardPlayer_MRVK::getChangedMoney(long long points, PointMode) const {
  return saturatingProduct(points, getCurrentStake());
}

long long CardPlayer_MRVK::getShownChange(long long points) const {
  return pointMode_ == PointMode::CountCard ? getChangedMoney(points, pointMode_) : points;
}

void CardPlayer_MRVK::onPointsChanged(unsigned player, long long /*newTotal*/, long long delta) {
  if (!isSeatOf(player)) return;
  if (const long long change = getChangedMoney(delta, pointMode_)) {
    setMoney(addMoney(player, change));
  }

  // Doubling touches the shown number alone: where money is shown, a gain of 500 is paid as 500
  // and shown as 1000.
  const bool doubled = player == UserSeat && qv::get<data::DoubleShownChange>();
  showChangedPoints(saturatingProduct(getShownChange(delta), doubled ? 2 : 1),
                    !currentState().isOver());
  // Clamped, not cut to a byte: a gain of 130 points is no reason to cry.
  using Mood = std::numeric_limits<signed char>;
  if (delta != 0) {
    // 130 becomes 127 here, where a bare cast would give -126. `getRandomEmotion` then narrows 127
    // to its own top value, 2.
    showEmotion(static_cast<signed char>(std::clamp<long long>(delta, Mood::min(), Mood::max())));
  }
}

void CardPlayer_MRVK::showEmotion(signed char point) const {
  showSticker(*emotions::getRandomEmotion(point));
}

void CardPlayer_MRVK::showSticker(const Emotion& emotion) const {
  stage::Node* container = getEmotionContainer();
  // Clearing first keeps one sticker at a time. `getShownSticker` takes any child as a sign that
  // `sticker_` is still up, so the container should hold nothing but stickers.
  container->removeAllChildren();
  EmotionUtils::showEmotionSprite(emotion, container, {}, StickerSeconds);
  // Only the address is kept, so the emotion must outlive its use here; those from `make_emotion`
  // stay in a static table.
  sticker_ = &emotion;
}

const Emotion* CardPlayer_MRVK::getShownSticker() const {
  return getEmotionContainer()->getChildrenCount() > 0 ? sticker_ : nullptr;
}

}  // namespace morvantelisk
