// What the monkey does with its hands.
#include <algorithm>

#include "Classes/interfaces/home-scene/layer/ExitDialog.hpp"
#include "Classes/interfaces/home-scene/layer/NotifyDialog.hpp"
#include "libraries/qv-library/src/Classes/dialog/Dialog.hpp"
#include "platform/stage/render/Label.hpp"
#include "platform/stage/render/View.hpp"
#include "tests/proofs/Monkey.hpp"

namespace proofs {

using namespace morvantelisk;
using namespace stage;

void Monkey::click(Vec2 point) {
  ++inputs_;
  // The ledger looks before the touch, which may change what is on offer.
  ledger_.watchOffers();
  events().beginTouch(point);
  events().endTouch(point);
}

void Monkey::doubleTap() {
  // The point is fixed before the first tap. The second tap, up to two frames later, may therefore
  // land on whatever has opened there meanwhile.
  const Vec2 point = oneIn(3) ? somewhereOnCard() : somewhereOnButton();
  click(point);
  step(between(0, 2));
  click(oneIn(3) ? somewhereOnButton() : point);
}

// The game goes on under the finger, and Back may come before it is lifted.
void Monkey::dragAbout() {
  ++inputs_;
  Vec2 point = oneIn(2) ? somewhereOnCard() : somewhereOnButton();
  ledger_.watchOffers();
  events().beginTouch(point);
  for (int moves = between(0, 4); moves > 0; --moves) {
    // Half of the moves stay where they are. `point` is kept up to date because the finger is
    // lifted at the place it last moved to.
    if (oneIn(2)) point = oneIn(2) ? somewhereOnCard() : anywhere();
    events().moveTouch(point);
    step(between(0, 2));
  }
  if (oneIn(20)) backUnlessAbsorbed();
  if (oneIn(20)) minimise();
  events().endTouch(point);
}

void Monkey::back() {
  ++inputs_;
  events().pressKey(Key::Back);
  events().releaseKey(Key::Back);
}

void Monkey::playProperly() {
  if (!isAtOpenTable()) return tapButton();
  // The order matters: a finished round is continued first, and without a play button there is
  // nothing to do but wait.
  if (const Node* next = find("continueButton")) return click(centerOf(*next));
  if (!find("playButton")) return wait();
  const auto moves = currentState().getLegalMoves(UserSeat);
  if (moves.empty()) return;

  // The legal move with the most cards, the first of them on a tie. A pass has no cards, so it is
  // chosen only when nothing else is legal.
  const CardCollection cards = std::ranges::max(moves, {}, [](const thirteen::Action& move) {
                                 return move.getCollection().size();
                               }).getCollection();
  // A tap may raise a whole move, of which the second pass drops the rest.
  for (int pass = 0; pass < 2 && !cards.empty(); ++pass) {
    const Ptr<CardSpriteCollection_MRVK> hand = &userHand();
    for (const Ptr<CardSprite_MRVK> sprite : findAll<CardSprite_MRVK>()) {
      const Card card = sprite->getCard();
      // Taps only cards of the user's hand whose selection differs from what the move wants, so a
      // card already right is left alone.
      if (hand->getCollection().contains(card) &&
          cards.contains(card) != hand->getSelectedCardCollection().contains(card)) {
        click(sprite->convertToWorldSpace({4, 42}));
      }
    }
  }
  if (const Node* button = find(cards.empty() ? "passButton" : "playButton")) {
    click(centerOf(*button));
  }
}

void Monkey::wait() { step(between(1, 8)); }

void Monkey::endAd() {
  if (runningAds_.empty()) return;
  ++inputs_;
  const auto ad = runningAds_.begin() + between(0, static_cast<int>(runningAds_.size()) - 1);
  // Taken out of the list before it is called: the callback may show another ad, and the
  // `push_back` that follows would invalidate `ad`.
  const std::function<void()> end = std::move(*ad);
  runningAds_.erase(ad);
  end();
}

void Monkey::minimise() {
  ++inputs_;
  // The touch is cancelled first, as the finger cannot stay down while the game is away.
  // `dragAbout` may still lift it afterwards.
  events().cancelTouch();
  app.onEnterBackground();
  // Up to ten minutes pass in the background, and half of the time a running ad ends there too,
  // before the game is back.
  advanceClock(between(0, 600));
  if (oneIn(2)) endAd();
  app.onEnterForeground();
}

void Monkey::resize() {
  ++inputs_;
  // Drawn in a statement of its own: the order in which arguments are evaluated is unspecified,
  // and two draws in one call could give other sizes for the same seed.
  const int width = between(1, 1600);
  director().getView()->resizeWindow(width, between(1, 900));
  screenshot();
}

// Now and then the clock is set back.
void Monkey::skipHours() { advanceClock(between(-6, 30) * 3600); }

void Monkey::restart() {
  ++inputs_;
  start();
}

// Whatever the monkey has done, a player can still get out: by Back, but for a notice from the
// feed, which Back does not close, and which a player answers Later, or Exit if it must be obeyed.
void Monkey::leaveByBack() {
  constexpr int MostPresses = 20;
  setFrameTime(0.1f);
  // Done once the exit dialog is up or the game has ended. Answering a notice counts as a press
  // too, so the limit covers both.
  for (int presses = 0; !find<ExitDialog>() && !director().hasEnded(); ++presses) {
    // A failed assertion leaves only this method; within `play` the loop then stops at
    // `HasFailure`.
    ASSERT_LT(presses, MostPresses) << "Stuck at " << testing::PrintToString(screens_);
    // One running ad ends on each round, in case the game is waiting for it.
    endAd();
    qv::dialog::Dialog* front = find<qv::dialog::Dialog>();
    if (auto* notice = dynamic_cast<NotifyDialog*>(front)) {
      const Node* later = nullptr;
      notice->forEachInDrawOrder([&later](Node& node) {
        const auto* label = dynamic_cast<Label*>(&node);
        if (!label) return;
        const std::string& said = label->getString();
        // The buttons are known by their labels in the game's current texts. If several match, the
        // one drawn last is taken.
        if (said == text("notify_no") || said == text("exit_yes")) later = label;
      });
      ASSERT_NE(later, nullptr) << "A notice without Later";
      click(centerOf(*later));
    } else {
      back();
    }
    run(1);
    noteScreens();
  }
}

Vec2 Monkey::anywhere() {
  return {static_cast<float>(between(0, static_cast<int>(windowSize().width))),
          static_cast<float>(between(0, static_cast<int>(windowSize().height)))};
}

Vec2 Monkey::somewhereOn(const std::vector<Node*>& nodes) {
  // With no button or card on the screen the tap still happens, anywhere in the window.
  if (nodes.empty()) return anywhere();
  const Node& node = *nodes.at(between(0, static_cast<int>(nodes.size()) - 1));
  // Keeps off the edges: on a node 100 wide, x lies between 5 and 95.
  const auto share = [this] { return static_cast<float>(between(5, 95)) / 100; };
  const Size size = node.getContentSize();
  return node.convertToWorldSpace({size.width * share(), size.height * share()});
}

// Mostly on one that can answer; the others must not.
Vec2 Monkey::somewhereOnButton() {
  // An absorbed monkey turns 19 of 20 taps on buttons into taps on cards, so that games get
  // finished.
  if (isAbsorbed() && !oneIn(20)) return somewhereOnCard();
  // One time in eight the paused widgets are candidates too, to show that they stay silent.
  const bool coveredToo = oneIn(8);
  std::vector<Node*> buttons;
  for (Widget* widget : findAll<Widget>()) {
    if (widget->isTouchEnabled() && (coveredToo || !widget->isPaused())) buttons.push_back(widget);
  }
  return somewhereOn(buttons);
}

Vec2 Monkey::somewhereOnCard() {
  // Any card on the screen, not only the user's.
  const auto cards = findAll<CardSprite_MRVK>();
  return somewhereOn({cards.begin(), cards.end()});
}

}  // namespace proofs
