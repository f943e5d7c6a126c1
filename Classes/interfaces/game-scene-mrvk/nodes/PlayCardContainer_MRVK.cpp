/*
 * Runs the table: it deals cards out to the seats and gathers what they play into piles. It knows
 * two piles at most, `currentPile_` and the beaten `lastPile_`; a play fades out the last, greys
 * the current one and makes a new one, hidden until doubles of its cards have flown in from the
 * seat. Events drive all this between `onEnter` and `onExit`, while a deal is started by a call to
 * `dealCards`. Older piles and flying cards are known only as children, and `clearAtOnce` finds
 * them there.
 */
#include "Classes/interfaces/game-scene-mrvk/nodes/PlayCardContainer_MRVK.hpp"

#include <algorithm>

#include "Classes/common/ActionShake.hpp"
#include "Classes/interfaces/game-scene-mrvk/nodes/PlaySounds.hpp"
#include "app/services/ServiceLocator.hpp"
#include "engine/thirteen/State.hpp"
#include "platform/stage/actions/Actions.hpp"
#include "platform/stage/actions/Composites.hpp"
#include "platform/stage/core/Random.hpp"
#include "platform/stage/scene/Director.hpp"

namespace morvantelisk {
namespace {

using namespace stage::actions;
using stage::randomBetween;

constexpr float CardScale = 0.6f;
constexpr float PlaySeconds =
    std::chrono::duration<float>(PlayCardContainer_MRVK::PlayFlight).count();
constexpr float PileWidthShare = 0.6f;
constexpr float PileStep = 35;
constexpr stage::Color BeatenGrey{150, 150, 150};
constexpr int FirstDealtZOrder = 100;
constexpr const char* FlightName = "flyingCard";

// Runs once for each card of a play, so a heavy play of three starts three shakes.
void land(CardSprite_MRVK* card, bool heavy) {
  using enum SoundEffect;
  CardSprite_MRVK::recycleSprite(card);
  audio().playRandomSoundEffectInList(heavy ? std::vector{LandHard, Slam}
                                            : std::vector{Land, LandSoftly});
  if (heavy) stage::director().getRunningScene()->runAction(ActionShake::create(0.2f, 4, 4));
}

}  // namespace

void PlayCardContainer_MRVK::onEnter() {
  Widget::onEnter();
  registerEvents();
}

void PlayCardContainer_MRVK::onExit() {
  Widget::onExit();
  unregisterEvents();
}

void PlayCardContainer_MRVK::addEventHandlers() {
  using namespace thirteen;
  // Takes any arguments, so one handler serves events of different shapes.
  const auto clearTable = [this](const auto&...) { clear(); };
  handleEvents<NewGameEvent>(clearTable);
  handleEvents<LeadTurnEvent>(clearTable);
  handleEvents<PlayEvent>(
      [this](unsigned player, auto beaten, auto played, auto) { onPlay(player, beaten, played); });
  // Only a seat that is out at the game's end has cards left to lay open.
  handleEvents<FinishedEvent>([this](auto, auto, auto, const CardCollection& left) {
    if (!left.empty()) clearAtOnce();
  });
  handleEvents<GameOverEvent>(clearTable);
  handleEvents<StateLoadedEvent>([this](const State& state) {
    clear();
    // With no delay and no flight, the restored pile shows without a play being acted out.
    createNewCollection(state.getWinningCollection(), 0);
  });
}

void PlayCardContainer_MRVK::clear() {
  removeChild(std::exchange(lastPile_, nullptr));
  removeChild(std::exchange(currentPile_, nullptr));
}

// A pile that was fading when the next play came is no longer known as the last pile, and goes too.
void PlayCardContainer_MRVK::clearAtOnce() {
  clear();
  // Gathered first, because recycling or removing a child changes the list that the loop walks.
  // Cards of a deal have no name, and are left to finish.
  std::vector<CardSprite_MRVK*> flying;
  std::vector<stage::Node*> fading;
  for (const auto& child : getChildren()) {
    if (child->getName() == FlightName) {
      flying.push_back(dynamic_cast<CardSprite_MRVK*>(child.get()));
    } else if (dynamic_cast<CardSpriteCollection_MRVK*>(child.get())) {
      fading.push_back(child.get());
    }
  }
  for (CardSprite_MRVK* card : flying) {
    // Stopped first, or `land` could still run and recycle the card a second time.
    card->stopAllActions();
    CardSprite_MRVK::recycleSprite(card);
  }
  for (stage::Node* pile : fading) removeChild(pile);
}

void PlayCardContainer_MRVK::dealCards(const Callback& onFinished, unsigned firstPlayer,
                                       const Hands& hands, float flight, float gap) {
  verify();
  clear();
  // Sorted by index and then turned to the first player: seats 0 to 3 with first player 2 become
  // 2, 3, 0, 1. If that player has no seat here, the sorted order stays.
  std::ranges::stable_sort(players_, {}, &CardPlayer_MRVK::getPlayerIndex);
  // Not `std::ranges::rotate`, whose result clang 14 cannot form.
  const auto first = std::ranges::find(players_, firstPlayer, &CardPlayer_MRVK::getPlayerIndex);
  std::rotate(players_.begin(), first, players_.end());
  notify(&CardPlayer_MRVK::onDealingCardStarted);

  CardSprite_MRVK* deck = CardSprite_MRVK::getSprite();
  deck->setScale(CardScale);
  addChild(deck);

  auto* deal = stage::make<stage::Sequence>();
  Hands undealt = hands;
  // Goes round the seats, one card each: with four seats, card number 5 goes to the second. The
  // first empty hand ends the deal. The check for no seats also keeps the remainder from dividing
  // by zero.
  for (int dealt = 0; !players_.empty(); ++dealt) {
    const CardPlayer_MRVK* seat = players_[dealt % players_.size()];
    CardCollection& hand = undealt.at(seat->getPlayerIndex());
    if (hand.empty()) break;
    const Card card = hand.getLowest();
    hand.remove(card);
    if (dealt > 0) deal->add(delay(gap));
    // Runs later, so it copies what it needs. The z-order falls from 100 with each card, so a
    // later card flies beneath the earlier ones.
    deal->add(call([=, this] { flyToSeat(*seat, card, flight, FirstDealtZOrder - dealt); }));
  }
  // The seats hear that the deal is over before `onFinished` runs.
  runAction(sequence({deal, targeted(deck, removeSelf()), delay(std::max(flight - gap, 1.0f)),
                      call([this] { notify(&CardPlayer_MRVK::onDealingCardFinished); }),
                      call(onFinished)}));
}

void PlayCardContainer_MRVK::flyToSeat(const CardPlayer_MRVK& seat, Card card, float seconds,
                                       int zOrder) {
  // Stays face down, as the pool hands it out, so the flight does not give the card away.
  CardSprite_MRVK* sprite = CardSprite_MRVK::getSprite();
  sprite->setScale(CardScale);
  const auto arrive = [this, sprite, card, receiver = seat.getPlayerIndex()] {
    // The receiver's index goes along, so that a seat can tell its own cards from another's.
    notify([&](CardPlayer_MRVK* player) { player->onCardDealt(receiver, card); });
    CardSprite_MRVK::recycleSprite(sprite);
  };
  // The card fades in the last fifth: a flight of 0.5 s is solid for 0.4 s and fades for 0.1 s.
  // The spawn lasts as long as its longest part, so `arrive` comes after the full flight.
  sprite->runAction(sequence({spawn({call([] { audio().playSoundEffect(SoundEffect::Deal); }),
                                     sequence({delay(0.8f * seconds), fadeOut(0.2f * seconds)}),
                                     moveTo(seconds, convertToNodeSpace(seat.getDealingPosition())),
                                     rotateBy(seconds, 360)}),
                              call(arrive)}));
  addChild(sprite, zOrder);
}

void PlayCardContainer_MRVK::onPlay(unsigned player, CardCollection beaten, CardCollection played) {
  // A play without cards leaves both piles as they are.
  if (played.empty()) return;
  const PlayImpact impact = getPlayImpact(played, beaten);
  audio().playRandomSoundEffectInList(impact.sounds);
  playCollection(player, played, PlaySeconds, impact.heavy);
}

void PlayCardContainer_MRVK::playCollection(unsigned player, CardCollection cards, float seconds,
                                            bool heavy) {
  // The order matters. The last pile must start to fade before its pointer is overwritten, the
  // current one must move up before a new pile replaces it, and the flight reads its targets from
  // that new pile.
  fadeOutLastCollection(seconds);
  moveUpCurrentCollection(seconds);
  createNewCollection(cards, seconds);
  const auto seat = std::ranges::find(players_, player, &CardPlayer_MRVK::getPlayerIndex);
  // Without a seat there is no flight, but the pile still appears after the same time.
  if (seat != players_.end()) playFlyingAnimation(**seat, seconds, heavy);
}

void PlayCardContainer_MRVK::fadeOutLastCollection(float seconds) {
  if (lastPile_) lastPile_->runAction(sequence({fadeOut(seconds), removeSelf()}));
}

void PlayCardContainer_MRVK::moveUpCurrentCollection(float seconds) {
  if (!currentPile_) return;
  // The last pile comes only from here, and `clear` empties both pointers, so a last pile implies
  // a current one. A fading pile is thus replaced here in the same play, before its action removes
  // it.
  lastPile_ = currentPile_;
  lastPile_->runAction(tintTo(seconds, BeatenGrey));
}

void PlayCardContainer_MRVK::createNewCollection(CardCollection cards, float showAfter) {
  auto* pile = CardSpriteCollection_MRVK::create();
  // Lets the fade and the grey tint, which run on the pile, reach its cards.
  pile->setCascadeOpacityEnabled(true);
  pile->setCascadeColorEnabled(true);
  pile->setScale(CardScale);
  pile->setAnchorPoint(stage::anchor::Center);
  addChild(pile);

  pile->setCardCollection(cards);
  pile->setMaxWidth(PileWidthShare * stage::windowSize().width);
  pile->setMaxDelta(PileStep);
  // Cards and limits have to be set by now, since this is what places the cards.
  pile->rearrange(0);
  for (CardSprite_MRVK* card : pile->getCardSprites()) {
    // Up to five degrees either way. It has to follow `rearrange`, which would set the rotation
    // back.
    card->setRotation(randomBetween(355.0f, 365.0f));
  }

  // Piles take turns between an upper and a lower band, which overlap from -5 to 5, so two in a
  // row tend to lie apart.
  upperBand_ = !upperBand_;
  pile->setPosition({randomBetween(-30.0f, 30.0f),
                     upperBand_ ? randomBetween(-5.0f, 30.0f) : randomBetween(-30.0f, 5.0f)});
  pile->setVisible(false);
  pile->runAction(sequence({delay(showAfter), show()}));
  currentPile_ = pile;
}

// A seat by the window's edge plays from beside its avatar, where a card at its full size would
// stick out of the window.
stage::Vec2 PlayCardContainer_MRVK::inWindow(const stage::Node& card, stage::Vec2 at) const {
  const stage::Size size = card.getContentSize() * card.getScale();
  const stage::Vec2 anchor = card.getAnchorPoint();
  // Keeps the whole card inside, not just its anchor point: a card 100 wide with a centred anchor,
  // in a window that spans 0 to 1000 here, is held between 50 and 950.
  const stage::Vec2 low = convertToNodeSpace({}) + size.at(anchor);
  const stage::Size window = stage::windowSize();
  const stage::Vec2 high =
      convertToNodeSpace({window.width, window.height}) - size.at(stage::Vec2{1, 1} - anchor);
  // A card larger than the window would put the upper bound below the lower one, which
  // `std::clamp` does not allow. It then stays at the lower bound.
  return {std::clamp(at.x, low.x, std::max(low.x, high.x)),
          std::clamp(at.y, low.y, std::max(low.y, high.y))};
}

// Doubles of the new pile's cards make the flight; the pile appears as they land.
void PlayCardContainer_MRVK::playFlyingAnimation(const CardPlayer_MRVK& seat, float seconds,
                                                 bool heavy) {
  int zOrder = 0;
  for (const CardSprite_MRVK* lying : currentPile_->getCardSprites()) {
    // A lying card's position is in the scaled and shifted space of its pile, so it goes through
    // world space to reach this node's.
    const stage::Vec2 target =
        convertToNodeSpace(currentPile_->convertToWorldSpace(lying->getPosition()));
    CardSprite_MRVK* card = CardSprite_MRVK::getSprite();
    card->setCard(lying->getCard());
    card->setState(CardState_MRVK::FaceUp);
    // The name is how `clearAtOnce` finds a card in flight.
    card->setName(FlightName);
    // The double starts at full size and shrinks to the pile's scale on the way, so it matches the
    // lying card that takes over from it.
    card->setPosition(inWindow(*card, convertToNodeSpace(seat.getDealingPosition())));
    card->runAction(sequence({spawn({moveTo(seconds, target), scaleTo(seconds, CardScale)}),
                              call([=] { land(card, heavy); })}));
    addChild(card, zOrder++);
  }
}

}  // namespace morvantelisk
