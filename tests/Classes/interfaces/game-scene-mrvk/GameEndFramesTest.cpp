#include <gmock/gmock.h>

#include <deque>
#include <sstream>

#include "Classes/common/localization/LanguageSwitcher.hpp"
#include "Classes/interfaces/game-scene-mrvk/nodes/CardSprite_MRVK.hpp"
#include "engine/thirteen/ThirteenController.hpp"
#include "platform/stage/io/File.hpp"
#include "tests/support/game/TableTest.hpp"

namespace {

using namespace morvantelisk;
using namespace testing;
using stage::Rect;
using thirteen::hands;
using thirteen::textOf;

// As often as a player's eye, and more often than the table's frames at 60 Hz.
constexpr float FrameSeconds = 0.02f;
// Frames before and after each game's end that are written down when screenshots are asked for.
constexpr std::size_t FramesBeforeEnd = 8;
constexpr int FramesAfterEnd = 40;

std::string seatName(unsigned seat) { return "player" + std::to_string(seat); }

// Where it lies in the window, as the table stands when the screen is not shaking after a heavy
// play: a shake moves all of the table, cards and all.
Rect boxInWorld(const stage::Node& node, Rect box) {
  const Rect shaken = node.getNodeToWorldTransform().apply(box);
  return {shaken.origin - stage::director().getRunningScene()->getPosition(), shaken.size};
}

// The user's seat slides in from below the window as the user takes it, cards and all.
bool isSlidingIn(const stage::Node& card) {
  const stage::Node* user = support::Driver::find("userController");
  if (!user || user->getNumberOfRunningActions() == 0) return false;
  for (const stage::Node* node = &card; node; node = node->getParent()) {
    if (node == user) return true;
  }
  return false;
}

// More than a point of each other, so that cards that merely touch a banner's glow pass.
bool overlaps(const Rect& a, const Rect& b) {
  const float across = std::min(a.right(), b.right()) - std::max(a.left(), b.left());
  const float up = std::min(a.top(), b.top()) - std::max(a.bottom(), b.bottom());
  return across > 1 && up > 1;
}

// The seat that won the game, by its cards or at once by its deal.
unsigned winnerOf(const State& state) {
  const auto won = std::ranges::find_if(Seats, [&](unsigned seat) {
    const PlayerRanking ranking = state.getRanking(seat);
    return isFirstOut(ranking) || ranking == PlayerRanking::InstantWinner;
  });
  return won == Seats.end() ? thirteen::NoPlayer : *won;
}

// Every frame of the table at the end of a game, as a player sees it, held against what a frame
// must be: whole, with the game either not yet settled or settled at every seat, and with no card
// beyond the window's edge or on a seat's banner. A game won by a play shows that play at rest in
// the middle before it is settled.
class GameEndFrames : public support::TableTest {
protected:
  void beforeFrame() override {
    TableTest::beforeFrame();
    if (!find("deck")) return;
    ++frame_;
    lookAtFrame();
    record();
  }

  int gameEnds() const { return gameEnds_; }
  const std::vector<unsigned>& winners() const { return winners_; }

private:
  void lookAtFrame() {
    const stage::Size window = stage::windowSize();
    std::vector<Rect> banners;
    for (const stage::Node* banner : findAll("sprStatus")) {
      banners.push_back(boxInWorld(*banner, {{0, 14}, {120, 66}}));  // below it is a mere glow
    }
    for (const auto* card : findAll<CardSprite_MRVK>()) {
      if (card->getOpacity() == 0 || isSlidingIn(*card)) continue;
      const Rect box = boxInWorld(*card, {{}, card->getContentSize()});
      const std::string what = textOf(card->getCard()) + " at " + PrintToString(box);
      EXPECT_TRUE(box.left() >= -1 && box.bottom() >= -1 && box.right() <= window.width + 1 &&
                  box.top() <= window.height + 1)
          << "frame " << frame_ << ": " << what << " lies beyond the window's edge";
      for (const Rect& banner : banners) {
        EXPECT_FALSE(overlaps(box, banner) && card->getName() == "flyingCard")
            << "frame " << frame_ << ": " << what << " lies on a banner at "
            << PrintToString(banner);
      }
    }

    // Each seat's banner and amount come with the others', in one frame.
    std::ostringstream shown;
    int amounts = 0;
    for (const unsigned seat : Seats) {
      const std::string amount = textIn(seatName(seat), "pointsLabel");
      shown << (findIn(seatName(seat), "sprStatus") ? "banner " : "") << amount << " | ";
      amounts += amount.empty() ? 0 : 1;
    }
    const auto seated = banners.size();
    EXPECT_TRUE(seated == 0 || (seated == SeatCount && amounts == SeatCount))
        << "frame " << frame_ << " is settled at some seats only: " << shown.str();
    // Once settled, every hand lies open, a frozen one too.
    for (const auto* card :
         seated == SeatCount ? findAll<CardSprite_MRVK>() : std::vector<CardSprite_MRVK*>{}) {
      EXPECT_NE(card->getState(), CardState_MRVK::FaceDown)
          << "frame " << frame_ << ": " << textOf(card->getCard()) << " is still turned down";
    }
    if (seated == SeatCount && !std::exchange(settled_, true)) settle();
    if (seated == 0) settled_ = false;
    // Before the results: no seat shows a banner or an amount yet (the amounts come a frame
    // before the banners).
    const auto* playing = thirteen::ThirteenController::getCurrent();
    const State* state = playing ? playing->getCurrentState() : nullptr;
    if (seated == 0 && amounts == 0 && state && state->isOver()) {
      landed_ = landed_ || liesAtRest(state->getLastCollection());
    }
  }

  void settle() {
    ++gameEnds_;
    afterEnd_ = FramesAfterEnd;
    const State& state = currentState();
    winners_.push_back(winnerOf(state));
    const CardCollection lastPlay = state.getLastCollection();
    const bool landed = std::exchange(landed_, false);
    EXPECT_TRUE(lastPlay.empty() || landed)
        << "game end " << gameEnds_ << ": seat " << winners_.back() << "'s last play, "
        << textOf(lastPlay) << ", never lay at rest in the middle before the results";
  }

  // The play has landed: its pile lies shown in the middle, in full colour, and none of the doubles
  // that fly it there are left in the air.
  static bool liesAtRest(const CardCollection& play) {
    const bool shown = std::ranges::any_of(piles(), [&](const CardSpriteCollection_MRVK* pile) {
      return pile->isVisible() && pile->getOpacity() == stage::Opaque &&
             pile->getColor() == stage::colors::White && pile->getCollection() == play;
    });
    return shown && !find("flyingCard");
  }

  // With MORVANTELISK_SCREENSHOTS, the frames about each end: the last few before it, and those
  // of the time after it.
  void record() {
    const char* folder = std::getenv("MORVANTELISK_SCREENSHOTS");
    if (!folder) return;
    const std::string name = "end" + std::to_string(gameEnds_) + "-frame" + std::to_string(frame_);
    before_.emplace_back(name, screenshot());
    if (afterEnd_ > 0) {
      --afterEnd_;
      for (const auto& [shot, picture] : before_) {
        EXPECT_TRUE(stage::writeFileAtomically(std::string(folder) + "/" + shot + ".png",
                                               picture.encodePng()));
      }
      before_.clear();
    }
    if (before_.size() > FramesBeforeEnd) before_.pop_front();
  }

  int frame_ = 0;
  int gameEnds_ = 0;
  bool settled_ = false;
  bool landed_ = false;            // the last play of the game that is ending has been seen at rest
  std::vector<unsigned> winners_;  // by game end
  int afterEnd_ = 0;
  std::deque<std::pair<std::string, stage::Image>> before_;
};

// One game end of each kind, and each seat a winner: an instant win, and the series game after it;
// in the other language, a frozen hand beaten from the top seat and from the right, and the user's
// and the left seat's last cards.
TEST_F(GameEndFrames,
       EachKindIsShownWholeAfterItsLastPlayLandsWithEveryCardInTheWindowAndOffBanners) {
  launch({.money = 50'000'000, .language = Language::English});
  setFrameTime(FrameSeconds);

  rehearsal.fixNextDeal(hands("3sh 4d 6c 7sh 8d 10c Jsh Qd Ac Kc",
                              "3c 4sh 5d 7c 8sh 9d Jc Qsh Kd Ah", "4c 5sh 6d 8c 9sh 10d Qc 2scdh",
                              "3d 5c 6sh 7d 9c 10sh Jd Ksh Asd"));
  openTable();
  EXPECT_FALSE(waitForTurn());
  run(1.5f);
  rehearsal.fixNextDeal(thirteen::quietDeal());
  ASSERT_TRUE(runUntil([] { return find("continueButton"); }));
  tap("continueButton");
  playToEnd();
  run(1.5f);

  LanguageSwitcher::getInstance().changeLanguage(Language::Vietnamese);
  const std::string frozen = textOf(thirteen::quietDeal()[0]);
  const std::pair<Hands, unsigned> lastPlays[] = {
      {hands(frozen, "6s 9s 2h", "Kd", "10s"), 2},
      {hands(frozen, "Kd", "6s 9s 2h", "10s"), 1},
      {hands("Ah", "4s 5s", "6s 8s", "9s"), 0},
      {hands("4s 5s", "6s 8s", "9s 10s", "Kd"), 3},
  };
  for (const auto& [dealt, leader] : lastPlays) {
    openTableAt(State(PointMode::CountCard, dealt, leader));
    if (waitForTurn()) makeMove();  // the user's one card
    EXPECT_FALSE(waitForTurn());
    run(1);
  }

  EXPECT_EQ(gameEnds(), 6);
  EXPECT_THAT(winners(), IsSupersetOf({0u, 1u, 2u, 3u}));
}

}  // namespace
