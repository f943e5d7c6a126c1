/*
 * Checks the side menu that unfolds over a scene: when it takes touches, how it copes with being
 * opened while it folds, and what its buttons do. Most tests add the menu above a widget that
 * counts the clicks that get through, and let time run, since showing and hiding take several
 * frames. The last test uses the real home and table to check which part Back closes first.
 */
#include "Classes/interfaces/menu/ExpandedMenu.hpp"

#include "Classes/interfaces/dialogs/SettingsDialog.hpp"
#include "Classes/interfaces/game-scene-mrvk/GameScene_MRVK.hpp"
#include "Classes/interfaces/home-scene/layer/ExitDialog.hpp"
#include "libraries/qv-library/src/Classes/loader/UiWidgetCallback.hpp"
#include "platform/stage/render/Shapes.hpp"
#include "tests/support/game/HomeTest.hpp"
#include "tests/support/game/RecordingAnalytics.hpp"
#include "tests/support/game/ScriptedAds.hpp"

namespace morvantelisk {
namespace {

using namespace stage;
using testing::ElementsAre;
using testing::IsEmpty;

struct SideMenu : support::GameTest {
  // The menu, over a scene that counts the clicks that get through.
  void addMenu() {
    showEmptyScene();
    auto* below = make<Widget>();
    below->setContentSize(windowSize());
    below->setPosition(windowSize().center());
    below->setTouchEnabled(true);
    below->setClickListener([this](Widget*) { ++clicksBelow; });
    director().getRunningScene()->addChild(below);
    menu = ExpandedMenu::createNode();
    director().getRunningScene()->addChild(menu);
  }

  // showMenu() just starts the unfolding. The menu reports itself as shown once that is over, and
  // its buttons are tapped after this.
  void unfold() {
    menu->showMenu();
    runUntil([this] { return menu->isShowed(); });
  }

  // A folded menu stays in the scene but is hidden, and find() passes it over, so finding none
  // means that it cannot be seen. The dimming layer must be gone as well.
  static bool isOutOfSight() { return !find<ExpandedMenu>() && !find<ColorLayer>(); }

  ExpandedMenu* menu = nullptr;
  int clicksBelow = 0;
};

TEST_F(SideMenu, TakesEveryTouchOnlyWhileItIsOpen) {
  inEveryLanguageAndShape([&](const std::string& occasion) {
    clicksBelow = 0;
    addMenu();
    EXPECT_TRUE(isOutOfSight());
    menu->showMenu();
    // The menu is still unfolding, so this touch goes to the scene below.
    tap(windowSize().center());
    EXPECT_FALSE(menu->isShowed());
    EXPECT_EQ(clicksBelow, 1);

    run(0.1f);
    EXPECT_TRUE(menu->isShowed());
    inspectScreen("menu" + occasion);
    // Now the menu is open: the touch folds it and goes no further, so the count stays at 1. The
    // next one, while it folds, gets through again.
    tap(windowSize().center());
    EXPECT_FALSE(menu->isShowed());
    EXPECT_EQ(clicksBelow, 1);

    tap(windowSize().center());
    EXPECT_EQ(clicksBelow, 2);
    run(0.1f);
    EXPECT_TRUE(isOutOfSight());
  });
}

TEST_F(SideMenu, OpenedWhileItFoldsItEndsUpWholeAndDimsOnce) {
  launch();
  addMenu();
  // Keeps the menu alive while it has no parent. Taking it out and adding it again must not leave
  // it with a second dimming layer.
  const Ptr<Node> held = menu;
  menu->removeFromParent();
  director().getRunningScene()->addChild(menu);
  unfold();
  menu->hideMenu();
  // A single frame, so the menu is still folding when it is asked to unfold again.
  step();
  unfold();
  // Time enough for the earlier folding to finish, had it been left running; it would then hide
  // the menu or leave it squeezed.
  run(0.2f);
  EXPECT_TRUE(menu->isVisible());
  EXPECT_EQ(menu->getScaleY(), 1);
  EXPECT_EQ(findAll<ColorLayer>().size(), 1u);
}

TEST_F(SideMenu, FoldsAwayUnderTheSettingsWhichHideTheBanner) {
  launch();
  addMenu();
  const auto& network = support::ScriptedAds::installSecond();
  unfold();

  tap("settingsMenuButton");
  run(0.2f);
  EXPECT_EQ(findAll<SettingsDialog>().size(), 1u);
  EXPECT_TRUE(isOutOfSight());
  EXPECT_FALSE(network.bannerShown);
}

TEST_F(SideMenu, ALinkOpensOnceTheMenuHasFoldedAndAnEmptyOneIsDisabled) {
  launch();
  addMenu();
  for (const auto& [button, link] : {std::pair{"helpMenuButton", Link::Help},
                                     {"ratingMenuButton", Link::StorePage},
                                     {"moreGamesMenuButton", Link::MoreGames},
                                     {"fanPageMenuButton", Link::FanPage}}) {
    SCOPED_TRACE(button);
    const std::string address = std::string("https://example.com/") + button;
    Links::getInstance().setAddress(link, address);
    linksOpened.clear();
    unfold();
    tap(button);
    EXPECT_FALSE(menu->isShowed());
    // The tap starts the folding, and the link waits until that has finished.
    EXPECT_THAT(linksOpened, IsEmpty());
    run(0.2f);
    // The rules open at the part in the player's language.
    EXPECT_THAT(linksOpened, ElementsAre(link == Link::Help ? address + "#vi" : address));

    // Cleared while the menu is folded, so the button's state has to be brought up to date when it
    // opens again.
    Links::getInstance().setAddress(link, "");
    unfold();
    EXPECT_FALSE(find<Widget>(button)->isEnabled());
  }
}

TEST_F(SideMenu, ALayoutMayBindTheLeaderboardAndTheAchievementsWhichLeaveItOpen) {
  launch();
  addMenu();
  const auto& reports = support::RecordingAnalytics::install();
  unfold();
  EXPECT_TRUE(menu->resolveSelector("onButtonAchivementPressed"));
  EXPECT_TRUE(menu->resolveSelector("onButtonLeaderboardPressed"));
  // Resolving a selector makes its handler the active callback, so this calls the one resolved
  // last, the leaderboard's. That is why a single report is expected.
  qv::detail::UiWidgetCallback::getInstance().getActiveClickCallback()(nullptr);
  run(0.2f);
  EXPECT_THAT(reports, ElementsAre("Expand/Leaderboard button"));
  EXPECT_TRUE(menu->isShowed());
}

}  // namespace
}  // namespace morvantelisk

namespace morvantelisk {
namespace {

using BackWithTheMenuOpen = support::HomeTest;

// Back closes what lies on top first, the menu as a dialog, and only then leaves the scene.
TEST_F(BackWithTheMenuOpen, FoldsTheMenuFirst) {
  launch();
  goHome();
  press("menuButton");
  ASSERT_TRUE(find<ExpandedMenu>()->isShowed());
  pressBack();
  run(0.3f);
  EXPECT_FALSE(find<ExpandedMenu>());
  EXPECT_FALSE(find<ExitDialog>());
  // With the menu gone, the same key now asks whether to leave the game.
  pressBack();
  run(0.3f);
  EXPECT_TRUE(find<ExitDialog>());

  openTableAt(thirteen::quietDeal());
  waitForTurn();
  press("menuButton");
  pressBack();
  run(0.3f);
  EXPECT_FALSE(find<ExpandedMenu>());
  EXPECT_TRUE(find<GameScene_MRVK>());
  // At the table the second Back leads home.
  pressBack();
  awaitScene<HomeScene>();
}

}  // namespace
}  // namespace morvantelisk
