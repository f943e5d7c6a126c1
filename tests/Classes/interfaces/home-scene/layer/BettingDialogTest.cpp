/*
 * Checks the dialog in which a player picks a stake: which levels the money covers, how the choice
 * is marked and stored, and where each way out leads. A test puts money and a stored level into
 * the game's data, opens the dialog over an empty scene, taps tiles, and reads back the stored
 * level and the nodes on screen. The dialog opens in two modes: at the table it just closes, and
 * elsewhere its play button starts a game.
 */
#include "Classes/interfaces/home-scene/layer/BettingDialog.hpp"

#include "Classes/interfaces/game-scene-mrvk/GameScene_MRVK.hpp"
#include "platform/stage/render/ClippingNode.hpp"
#include "platform/stage/widgets/Text.hpp"
#include "tests/support/game/GameTest.hpp"

namespace {

using namespace morvantelisk;

// The clip that holds the glint's bands, named after their picture.
constexpr const char* Glint = "yellow-button.png";

class Stakes : public support::GameTest {
protected:
  void SetUp() override { launch(); }

  // The money and the level are stored before the dialog is made, so that it opens on them.
  void open(long long money, unsigned storedLevel, bool inGame = true) {
    showEmptyScene();
    qv::set<data::Money>(money, UserSeat);
    qv::set<data::StakeLevel>(storedLevel);
    BettingDialog::openNode(inGame)->show();
    step(2);
  }

  // Every level has its tile, found by its name; a missing one fails the test that looks for it.
  static stage::Widget& button(unsigned level) {
    return *find<stage::Widget>(qv::toString("level", level, "Button"));
  }
  // A marked tile carries two things as its own children, the selection sprite and the glint's
  // clip. Both must be there, so a tile that lost one of them counts as unmarked.
  static bool isMarked(unsigned level) {
    return button(level).getChildByName("selectedLevelSprite") &&
           dynamic_cast<stage::ClippingNode*>(button(level).getChildByName(Glint));
  }
  static unsigned stored() { return qv::get<data::StakeLevel>(); }
};

TEST_F(Stakes, OnlyThoseThatTheMoneyCoversAreOfferedAndTheChoiceComesDownToThem) {
  // Each row gives the money, the level stored before, the highest level on offer and the level
  // stored after. With 150'000 the stored 14 comes down to 6, while 10'000'000'000 covers every
  // level and leaves the stored 2 alone.
  const struct {
    long long money;
    unsigned before, highest, after;
  } cases[] = {
      {1'000, 3, 0, 0}, {99'999, 14, 5, 5}, {150'000, 14, 6, 6}, {10'000'000'000, 2, 14, 2}};
  for (const auto& [money, before, highest, after] : cases) {
    SCOPED_TRACE(money);
    open(money, before);
    for (unsigned level = 0; level < StakeCount; ++level) {
      EXPECT_EQ(button(level).isEnabled(), level <= highest) << level;
      EXPECT_EQ(isMarked(level), level == after) << level;
      const auto label = find<stage::Text>(qv::toString("level", level, "Label"));
      ASSERT_TRUE(label) << level;
      EXPECT_EQ(label->getStyle().color == stage::colors::Yellow, level <= highest) << level;
    }
    EXPECT_EQ(stored(), after);
  }
}

TEST_F(Stakes, BelowTheLowestNothingCanBeChosenOrPlayedAndADebtReadsAsNothing) {
  // The lowest stake needs 1'000, so neither amount covers any level. The stored 4 must survive
  // the taps, and the play button must leave the dialog open.
  for (const auto& [money, shown] : {std::pair(999LL, "999"), std::pair(-3'000LL, "0")}) {
    SCOPED_TRACE(money);
    open(money, 4);
    tap(&button(0));
    tap("playButton");
    step(2);
    EXPECT_EQ(stored(), 4u);
    EXPECT_EQ(find("selectedLevelSprite"), nullptr);
    EXPECT_EQ(find<stage::ClippingNode>(Glint), nullptr);
    ASSERT_TRUE(find<stage::Text>("moneyLabel"));
    EXPECT_EQ(find<stage::Text>("moneyLabel")->getString(), shown);
    ASSERT_NE(find<BettingDialog>(), nullptr);
  }
  inspectScreen("stakes-broke");
}

TEST_F(Stakes, EachTileStoresItsOwnLevelAndTakesTheOneGlintAlong) {
  open(10'000'000'000, 7);
  for (unsigned level = 0; level < StakeCount; ++level) {
    tap(&button(level));
    EXPECT_EQ(stored(), level);
    EXPECT_TRUE(isMarked(level));
  }
  // The glint has been moved from tile to tile by now. After it has run for a while there must be
  // one clip with three bands, and none left over from earlier tiles.
  run(2.5f);
  ASSERT_EQ(findAll<stage::ClippingNode>(Glint).size(), 1u);
  EXPECT_EQ(find<stage::ClippingNode>(Glint)->getChildrenCount(), 3u);
}

TEST_F(Stakes, AtTheTableEveryWayOutKeepsTheChoiceAndTheScene) {
  const std::function<void()> ways[] = {[&] { tap("playButton"); }, [&] { pressBack(); },
                                        [&] { tap("closeButton"); },
                                        [&] {
                                          tap(stage::Vec2{5, 5});
                                        }};
  for (const auto& leave : ways) {
    open(150'000, 0);
    // Holding the scene keeps its address from being used again, so the comparison below cannot
    // mistake a new scene for this one.
    const stage::Ptr<stage::Scene> scene = stage::director().getRunningScene();
    tap(&button(4));
    // 150'000 covers levels up to 6, so this tap changes nothing and the 4 chosen before is what
    // each way out must keep.
    tap(&button(7));
    leave();
    run(1);
    EXPECT_EQ(find<BettingDialog>(), nullptr);
    EXPECT_EQ(stored(), 4u);
    EXPECT_EQ(stage::director().getRunningScene(), scene.get());
  }
}

TEST_F(Stakes, AwayFromTheTableADoubleClickOnPlayStartsOneGameAtTheChosenStake) {
  open(150'000, 0, false);
  tap(&button(3));
  ASSERT_TRUE(find("playButton"));
  // Taken before the first click, because the button may be gone by the second.
  const stage::Vec2 play = centerOf(*find("playButton"));
  click(play);
  tap(play);
  ASSERT_TRUE(runUntil([] { return qv::get<data::GamesStarted>() > 0; }));
  run(1);
  ASSERT_NE(find<GameScene_MRVK>(), nullptr);
  EXPECT_EQ(find<BettingDialog>(), nullptr);
  // The second click must not start another game. The stake shown at the table, 10K, is that of
  // level 3.
  EXPECT_EQ(qv::get<data::GamesStarted>(), 1);
  ASSERT_TRUE(find<stage::Text>("bettingLabel"));
  EXPECT_THAT(find<stage::Text>("bettingLabel")->getString(), testing::HasSubstr("10K"));
}

TEST_F(Stakes, FitEveryWindow) {
  inEveryLanguageAndShape([&](const std::string& occasion) {
    open(150'000, 2);
    run(0.3f);
    // Amounts are shortened, and stakes beyond the player's 150K are still written on their tiles.
    EXPECT_THAT(visibleTexts(), testing::IsSupersetOf({"150K", "1K", "500K", "10B"}));
    inspectScreen("stakes" + occasion);
  });
}

}  // namespace
