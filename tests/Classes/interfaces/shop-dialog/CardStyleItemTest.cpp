/*
 * Tests the shop row that shows a card style, by building one in an otherwise empty scene and then
 * finding its sprites by name or tapping its button.
 */
#include "Classes/interfaces/shop-dialog/CardStyleItem.hpp"

#include "tests/support/game/GameTest.hpp"

namespace morvantelisk {
namespace {

using namespace stage;

struct CardStyleRow : support::GameTest {
  CardStyleItem* show(bool noAds) {
    // Replaces the scene, so a row from an earlier call can't be found by name. The last check for
    // "noAdSpr" needs this, since the rows before it had the mark.
    showEmptyScene();
    auto* item = CardStyleItem::createNode("Classic", "classic-icon", "card-back-1.png",
                                           "card-back-0.png", noAds);
    item->setPosition(windowSize().center());
    director().getRunningScene()->addChild(item);
    return item;
  }
};

TEST_F(CardStyleRow, ShowsItsCardsAndTheMarkOnlyIfAsked) {
  inEveryLanguageAndShape([&](const std::string& occasion) {
    show(true);
    EXPECT_EQ(find<Sprite>("frontCard")->getSpriteFrame().name, "classic-icon-K-1.png");
    EXPECT_EQ(find<Sprite>("backCard1")->getSpriteFrame().name, "card-back-1.png");
    EXPECT_EQ(find<Sprite>("backCard2")->getSpriteFrame().name, "card-back-0.png");
    EXPECT_NE(find("noAdSpr"), nullptr);
    inspectScreen("card-style" + occasion);
  });
  show(false);
  EXPECT_EQ(find("noAdSpr"), nullptr);
}

TEST_F(CardStyleRow, CallbacksRunInOrderEvenIfTheFirstAddsOneAndRemovesTheRow) {
  launch();
  CardStyleItem* item = show(false);
  std::vector<std::string> calls;
  // Changes the list of callbacks while it is being run and takes the row out of the scene. The
  // second callback must still run and read the style name from a live row, and the one added
  // midway must not run for this tap.
  item->addActionCallback([&](CardStyleItem* row) {
    calls.push_back("first");
    row->addActionCallback([&](CardStyleItem*) { calls.push_back("too late"); });
    row->removeFromParent();
  });
  item->addActionCallback([&](CardStyleItem* row) { calls.push_back(row->getStyleName()); });
  step();
  tapText("card_style_choose");
  EXPECT_THAT(calls, testing::ElementsAre("first", "Classic"));
  EXPECT_THAT(effectsPlayed, testing::ElementsAre(testing::HasSubstr("button_click")));
}

}  // namespace
}  // namespace morvantelisk
