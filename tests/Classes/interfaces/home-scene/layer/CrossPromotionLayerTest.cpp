/*
 * Checks the drawer of promotions that slides in from the window's right edge: when it takes
 * touches and dims the scene, what its tiles open, how they are laid out, and how it moves between
 * scenes. Each test builds the drawer over a widget that fills the window and counts the clicks
 * that reach it. The tab opens and closes the drawer, and time has to run before a slide is
 * complete.
 */
#include "Classes/interfaces/home-scene/layer/CrossPromotionLayer.hpp"

#include "Classes/common/Links.hpp"
#include "Classes/interfaces/home-scene/layer/PromotionButton.hpp"
#include "platform/stage/widgets/ScrollView.hpp"
#include "tests/support/game/GameTest.hpp"

namespace {

using namespace morvantelisk;
using stage::Vec2;

// Near the bottom left corner, clear of the drawer even when it is open.
constexpr Vec2 Beside{40, 40};

class PromotionDrawer : public support::GameTest {
protected:
  void SetUp() override { launch(); }

  // Over a scene that counts its clicks. Grimbel has no link.
  void add() {
    Links::getInstance().setAddress(Link::Fostrel, "https://store.example/fostrel");
    Links::getInstance().setAddress(Link::Virn, "https://store.example/virn");
    Links::getInstance().setAddress(Link::Qesk, "https://store.example/qesk");
    Links::getInstance().setAddress(Link::Grimbel, "");
    showEmptyScene();
    auto* behind = stage::make<stage::Layout>();
    behind->setContentSize(stage::windowSize());
    behind->setTouchEnabled(true);
    behind->setClickListener([this](stage::Widget*) { ++clicksBehind; });
    drawer = CrossPromotionLayer::openNode();
    // The counting widget goes in first so that the drawer lies above it and gets each touch
    // before it.
    stage::director().getRunningScene()->addChild(behind);
    stage::director().getRunningScene()->addChild(drawer);
    step();
  }

  // The tab works both ways, so this opens a closed drawer and closes an open one. The wait lets
  // the slide finish.
  void slide() {
    tap("activeButton");
    run(0.2f);
  }

  // The drawer's position is its left edge. In a window 960 wide, a drawer at 660 shows 300, and
  // one at 960 is wholly out of sight.
  float widthInSight() const { return stage::windowSize().width - drawer->getPosition().x; }

  static bool isDimmed() {
    return std::ranges::any_of(findAll<stage::ColorLayer>(), [](const stage::Node* layer) {
      return layer->getColor() == stage::colors::Black;
    });
  }

  CrossPromotionLayer* drawer = nullptr;
  int clicksBehind = 0;
};

TEST_F(PromotionDrawer, TakesTheScenesTouchesOnlyWhileOpenAndIgnoresAPressInMidSlide) {
  add();
  tap(Beside);
  EXPECT_EQ(clicksBehind, 1);

  const std::function<void()> waysToClose[] = {[&] { tap(Beside); }, [&] { tap("activeButton"); },
                                               [&] { tapText("promote_heading"); }};
  for (const auto& close : waysToClose) {
    // The second tap falls into the slide that the first one started. If it counted, the drawer
    // would turn back and not be fully open below.
    tap("activeButton");
    tap("activeButton");
    // The dimming comes with the end of the slide, not with the tap.
    EXPECT_FALSE(isDimmed());
    run(0.3f);
    EXPECT_FLOAT_EQ(widthInSight(), drawer->getContentSize().width);
    EXPECT_TRUE(isDimmed());

    close();
    run(0.2f);
    EXPECT_FLOAT_EQ(widthInSight(), 0);
    EXPECT_FALSE(isDimmed());
  }
  // Still the one click from before the loop: the touches beside the open drawer closed it without
  // reaching the scene.
  EXPECT_EQ(clicksBehind, 1);
  tap(Beside);
  EXPECT_EQ(clicksBehind, 2);
}

TEST_F(PromotionDrawer, EachTileWithALinkOpensItsOwnStorePage) {
  add();
  slide();
  for (const std::string game : {"fostrel", "virn", "qesk", "grimbel"}) {
    tapText("promote_title_" + game);
  }
  EXPECT_THAT(linksOpened,
              testing::ElementsAre("https://store.example/fostrel", "https://store.example/virn",
                                   "https://store.example/qesk"));
  // The tile without a link stays silent as well as opening nothing.
  EXPECT_EQ(effectsPlayed.size(), 4u) << "the tab and three tiles click";
}

TEST_F(PromotionDrawer, AnOddTileSitsAloneAtTheBottomRightAndEveryRowCanBeReached) {
  add();
  slide();
  std::vector<stage::Node*> tiles(5);
  for (auto& tile : tiles) {
    tile = PromotionButton::createNode("blank", "promote-virn.png", CrossPromotion::Virn);
  }
  drawer->updateItemList(tiles);

  auto view = find<stage::ScrollView>();
  const stage::Size unit{view->getContentSize().width, tiles[0]->getContentSize().height};
  // Given in parts of the view's width and in tile heights. Rows are 1.5 heights apart, counted
  // from the bottom, and each fills from the right, so the fifth tile is left alone at the lower
  // right.
  const Vec2 places[] = {{0.75f, 3.5f}, {0.25f, 3.5f}, {0.75f, 2}, {0.25f, 2}, {0.75f, 0.5f}};
  for (std::size_t index = 0; index < tiles.size(); ++index) {
    EXPECT_EQ(tiles[index]->getPosition(), unit.at(places[index])) << index;
  }
  EXPECT_TRUE(view->containsWorldPoint(centerOf(*tiles[0])));
  EXPECT_FALSE(view->containsWorldPoint(centerOf(*tiles[4])));
  // The drag starts on a tile, yet it must scroll the list and not count as a click, as the empty
  // list of links confirms.
  drag(centerOf(*tiles[2]), centerOf(*tiles[2]) + Vec2{0, 150});
  run(0.3f);
  EXPECT_TRUE(view->containsWorldPoint(centerOf(*tiles[4])));
  EXPECT_THAT(linksOpened, testing::IsEmpty());

  drawer->updateItemList({});
  EXPECT_EQ(find<PromotionButton>(), nullptr);
}

TEST_F(PromotionDrawer, TakesItsDimmingAlongFromSceneToScene) {
  add();
  slide();
  // Keeps the drawer alive between the two scenes, since leaving its parent gives up the scene's
  // hold on it.
  const stage::Ptr<CrossPromotionLayer> kept = drawer;
  drawer->removeFromParent();
  EXPECT_FALSE(isDimmed());

  auto* next = stage::make<stage::Scene>();
  next->addChild(drawer);
  stage::director().replaceScene(next);
  step();
  EXPECT_TRUE(isDimmed());
}

TEST_F(PromotionDrawer, FitsEveryWindow) {
  inEveryLanguageAndShape([&](const std::string& occasion) {
    add();
    run(0.9f);
    inspectScreen("promotions-closed" + occasion, find("activeButton"));
    slide();
    inspectScreen("promotions-open" + occasion);
  });
}

}  // namespace
