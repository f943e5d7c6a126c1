// The monkey's run, and what it checks on the way.
#include "tests/proofs/Monkey.hpp"

#include <cxxabi.h>

#include <algorithm>
#include <memory>

#include "Classes/common/SceneBase.hpp"
#include "Classes/interfaces/game-scene-mrvk/GameScene_MRVK.hpp"
#include "app/services/ServiceLocator.hpp"
#include "engine/thirteen/ThirteenController.hpp"
#include "libraries/qv-library/src/Classes/dialog/Dialog.hpp"
#include "libraries/qv-library/src/Classes/utility/ToString.hpp"
#include "tests/support/stage/StageTest.hpp"

namespace proofs {
namespace {

using namespace morvantelisk;
using qv::dialog::Dialog;
using stage::director;

constexpr int LongestFrameMilliseconds = 250;
constexpr int InputsPerDrawing = 200;
// The monkey makes a proper move every few seconds, and the opponents are faster.
constexpr float StallSeconds = 240;

// The ABI allocates the demangled name with malloc, hence `std::free` as the deleter. Only what
// follows the last colon is kept, so "a::B" gives "B". A name without a colon comes back whole, as
// `npos + 1` wraps to 0.
std::string classOf(const stage::Node& node) {
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
  const std::string qualified = name.get();
  return qualified.substr(qualified.rfind(':') + 1);
}

}  // namespace

// A network whose ads end when the monkey pleases, which may be several scenes later.
class Monkey::LateAds : public NullAds {
public:
  explicit LateAds(Monkey& monkey) : monkey_(monkey) {}

  // Each question draws again from the monkey's generator, so two in a row may be answered
  // differently, yet the same seed gives the same answers.
  bool hasInterstitialAd() const override { return monkey_.oneIn(2); }
  bool hasRewardedVideo() const override { return !monkey_.oneIn(4); }

  void showInterstitialAd(const InterstitialCallback& callback) override {
    ++monkey_.reached["ads: interstitial"];
    monkey_.runningAds_.push_back(callback);
  }

  void showRewardedVideo(const RewardCallback& callback) override {
    ++monkey_.reached["ads: video"];
    // The captures are evaluated as the video is shown: whether it will be earned, and the
    // ledger's promise, are settled then and not when `endAd` calls this. An earned reward is
    // booked before the game hears of it.
    monkey_.runningAds_.push_back(
        [callback, earned = !monkey_.oneIn(3), book = monkey_.ledger_.promiseVideoReward()] {
          if (earned) book();
          callback(earned);
        });
  }

private:
  Monkey& monkey_;
};

// Each turn draws a habit, performs it, lets a frame pass and then holds the game to the ledger.
// The habits count `inputs_` themselves: waiting adds none and a double tap two, so there are
// usually more turns than inputs, and the last turn may overshoot the limit.
void Monkey::play(unsigned seed, unsigned inputs) {
  // The weights add up to 2008, so a proper move comes about every fourth turn, and leaving by
  // Back about once in two thousand.
  const std::vector<Habit> habits{{"tap on a button", 400, &Monkey::tapButton},
                                  {"tap on a card", 150, &Monkey::tapAnyCard},
                                  {"tap anywhere", 100, &Monkey::tapAnywhere},
                                  {"double tap", 120, &Monkey::doubleTap},
                                  {"drag", 120, &Monkey::dragAbout},
                                  {"Back", 25, &Monkey::backUnlessAbsorbed},
                                  {"proper move", 500, &Monkey::playProperly},
                                  {"wait", 500, &Monkey::wait},
                                  {"end of an ad", 60, &Monkey::endAd},
                                  {"minimise", 20, &Monkey::minimise},
                                  {"resize", 5, &Monkey::resize},
                                  {"hours pass", 5, &Monkey::skipHours},
                                  {"restart", 2, &Monkey::restart},
                                  {"leave by Back", 1, &Monkey::leaveByBack}};
  std::vector<int> weights;
  for (const Habit& habit : habits) weights.push_back(habit.weight);
  std::discrete_distribution<std::size_t> choose(weights.begin(), weights.end());

  // Seeded before `start`, which already draws the window's shape and the feed.
  chance_.seed(seed);
  start();
  while (inputs_ < inputs && !HasFailure()) {
    const Habit& habit = habits[choose(chance_)];
    SCOPED_TRACE(qv::toString("seed ", seed, ", input ", inputs_, ": ", habit.name));
    ++reached[std::string("habit: ") + habit.name];
    // Between 0.001 and 0.25 seconds. Set before the habit acts, since many habits step frames of
    // their own.
    setFrameTime(static_cast<float>(between(1, LongestFrameMilliseconds)) / 1000);
    (this->*habit.act)();
    step();
    if (oneIn(InputsPerDrawing)) screenshot();

    ledger_.forgiveAwayFromTable();
    // The screens printed are those last noted, usually on the turn before, because `noteScreens`
    // runs further down.
    EXPECT_EQ(money(), ledger_.getBalance()) << testing::PrintToString(screens_);
    EXPECT_THAT(log.takeAssertions(), testing::IsEmpty());
    noteScreens();
    effectsPlayed.clear();
    // The game can be left for good by Back. The run then launches it again and goes on with the
    // same count of inputs and the same generator.
    if (director().hasEnded()) {
      ++reached["exits"];
      start();
    }
  }
  reached["inputs"] = inputs_;
  if (HasFailure()) saveScreenshot(qv::toString("monkey-", seed));
}

void Monkey::start() {
  using namespace support;
  // An ad shown in the launch before must not end in this one, so its callback is dropped
  // uncalled.
  runningAds_.clear();
  // Braced initialisers are evaluated from left to right, so the shape is drawn before the feed
  // and a seed repeats the same launch.
  launch({.shape = std::array{ThreeByTwo, SixteenByNine, TwentyOneByNine}.at(between(0, 2)),
          .feedUrl = serveFeed()});
  ServiceLocator::registerAdsAdmob(std::make_unique<LateAds>(*this));
  ledger_.followRules();
  ++reached["launches"];
}

std::string Monkey::serveFeed() {
  // Served first, because the last of the feeds has to contain the picture's address.
  const std::string picture = server_.serve(
      "/picture.png", {.body = support::plainImage(100, 100, stage::colors::Red).encodePng()});
  // In order: a text that is no JSON, a notice, an update that may be put off, and a promotion
  // with a picture. Each launch draws one of them.
  const std::array<std::string, 4> feeds{
      "no feed at all", R"({"Code": -1, "Message": "News", "Url": "https://example.org/news"})",
      R"({"Code": 1, "Info": {"UpdateUrl": "https://example.org/new", "VersionCode": "1.1",
                              "MustUpdate": false}})",
      R"({"Code": 0, "Info": {"Promotes": [{"ID": 1, "Link": "https://example.org/game",
                                            "ImgUrls": [")" +
          picture + R"("]}]}})"};
  return server_.serve("/feed", {.body = feeds.at(between(0, feeds.size() - 1))});
}

void Monkey::beforeFrame() {
  TableTest::beforeFrame();
  // Runs for every frame, those stepped within a habit included, so long waits count towards a
  // stall.
  checkProgress();
}

void Monkey::noteScreens() {
  std::vector<std::string> screens;
  for (stage::Node* node : allNodes()) {
    if (dynamic_cast<Dialog*>(node) || dynamic_cast<SceneBase*>(node) ||
        dynamic_cast<GameScene_MRVK*>(node)) {
      screens.push_back(classOf(*node));
    }
  }
  for (const std::string& screen : screens) {
    // Counted only when the screen was not there at the last look, so a dialog that stays open for
    // many turns counts once.
    if (std::ranges::count(screens_, screen) == 0) ++reached["screen: " + screen];
  }
  // Whether the monkey is absorbed is drawn anew only when the screens change, and comes out true
  // two times in three. It thus keeps to one mood for as long as it stays on a screen.
  if (screens != screens_) absorbed_ = !oneIn(3);
  screens_ = std::move(screens);
}

void Monkey::checkProgress() {
  // The table must be the only screen noted. With a dialog over it the time stands still, but is
  // not set back to 0.
  const bool atTable = screens_ == std::vector<std::string>{"GameScene_MRVK"};
  const auto* game = thirteen::ThirteenController::getCurrent();
  const State* state = atTable && game ? game->getCurrentState() : nullptr;
  if (!state) return;
  // Adds up the game's own frame time, not real time. At 0.25 seconds a frame, an unchanged state
  // fails on the 961st frame, the first to pass 240 seconds. Any change of state starts again from
  // 0.
  secondsUnchanged_ = *state == lastState_ ? secondsUnchanged_ + getFrameTime() : 0;
  lastState_ = *state;
  if (secondsUnchanged_ > StallSeconds && !HasFailure()) ADD_FAILURE() << "The table has stalled";
}

bool Monkey::isAbsorbed() const {
  // The mood alone is not enough: before the bets and after the game there are no cards to keep
  // to, so those two buttons count as covers.
  return absorbed_ && isAtOpenTable({"bettingButton", "gameOverButton"});
}

// Asked before most inputs, so it looks at the screen once.
bool Monkey::isAtOpenTable(std::initializer_list<std::string_view> covers) {
  if (director().isChangingScene()) return false;
  bool atTable = false;
  for (const stage::Node* node : allNodes()) {
    const bool isTable = dynamic_cast<const GameScene_MRVK*>(node);
    // `allNodes` holds no null.
    const bool covering = dynamic_cast<const Dialog*>(node) ||
                          // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage)
                          std::ranges::count(covers, node->getName()) > 0;
    if ((isTable || covering) && node->isVisibleInTree()) {
      // One visible cover settles it. A table does not, as a cover may still follow it among the
      // nodes, so the loop goes on to the end.
      if (covering) return false;
      atTable = true;
    }
  }
  return atTable;
}

}  // namespace proofs
