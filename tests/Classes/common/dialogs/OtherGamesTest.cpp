/*
 * Checks the dialogs that lead to other games: the list with a button for each game, and the
 * promotion of a single link with its picture. Store addresses are set through `Links` before a
 * dialog is opened, and what a tap opened is read from the recorded links. Each dialog is shown on
 * an empty scene, so one from an earlier round does not get in the way.
 */
#include "Classes/common/dialogs/MoreGamesDialog.hpp"
#include "Classes/common/dialogs/PromoteDialog.hpp"
#include "Classes/common/widgets/MoreGamesNode.hpp"
#include "tests/support/game/GameTest.hpp"

namespace morvantelisk {
namespace {

using namespace stage;
using testing::ElementsAre;
using testing::IsEmpty;

struct OtherGames : support::GameTest {
  void show(const Ptr<AppDialog>& dialog) {
    showEmptyScene();
    dialog->show();
    run(0.1f);
  }

  void promote(const std::string& link) {
    show(PromoteDialog::openNode(link, SpriteFrame::load("background-1.jpg", ImageSource::File)));
  }
};

TEST_F(OtherGames, EachButtonOpensItsOwnStorePageOrIsDisabledWithoutOne) {
  launch();
  const std::map<std::string, Link> games{{"KORVESH", Link::Korvesh}, {"QESK", Link::Qesk},
                                          {"MRVK", Link::StorePage},  {"VIRN", Link::Virn},
                                          {"BRELIX", Link::Brelix},   {"JUNDO", Link::Jundo},
                                          {"PAXIM", Link::Paxim},     {"WOLMER", Link::Wolmer}};
  // All addresses are emptied before the first round, so each game still has none when its turn
  // comes, while those before it keep theirs.
  for (const auto& [game, link] : games) Links::getInstance().setAddress(link, "");

  for (const auto& [game, link] : games) {
    const std::string button = "download" + game + "Button";
    show(MoreGamesDialog::openNode());
    EXPECT_FALSE(find<Widget>(button)->isEnabled()) << game;

    Links::getInstance().setAddress(link, "https://store.example/" + game);
    // The dialog is opened anew now that the address is set, and its button has to work this time.
    show(MoreGamesDialog::openNode());
    // Drops the links of earlier rounds, so that the check below sees this tap alone.
    linksOpened.clear();
    tap(button);
    run(0.1f);
    EXPECT_THAT(linksOpened, ElementsAre("https://store.example/" + game));
    // Opening a store page leaves the list on the screen, unlike a promotion, which closes.
    EXPECT_NE(find<MoreGamesDialog>(), nullptr);
  }
  EXPECT_NE(MoreGamesNode::openNode("common/MoreGamesNode"), nullptr);
}

TEST_F(OtherGames, BothDialogsFitAndCloseWithoutOpeningAnything) {
  inEveryLanguageAndShape([&](const std::string& occasion) {
    Links::getInstance().setAddress(Link::Qesk, "https://store.example/qesk");
    show(MoreGamesDialog::openNode());
    inspectScreen("more-games" + occasion);
    tap("closeButton");
    run(0.1f);
    EXPECT_EQ(find<AppDialog>(), nullptr);

    promote("https://store.example/promoted");
    inspectScreen("promote" + occasion);
    pressBack();
    run(0.1f);
    EXPECT_EQ(find<AppDialog>(), nullptr);
  });
  EXPECT_THAT(linksOpened, IsEmpty());
}

TEST_F(OtherGames, APromotedPictureKeepsItsShapeAndFitsItsFrameUnlessThereIsNone) {
  launch();
  promote("");
  const Node* picture = find("promoteImage");
  const Size frame = picture->getParent()->getContentSize();
  const Size shown = picture->getBoundingBox().size;
  const Size drawn = picture->getContentSize();
  // Equal proportions before and after scaling mean that the picture is not stretched.
  EXPECT_NEAR(shown.width / shown.height, drawn.width / drawn.height, 0.01);
  EXPECT_LE(shown.width, frame.width + 0.01);
  EXPECT_LE(shown.height, frame.height + 0.01);
  // The larger share must be 1, so the picture touches the frame in at least one direction. One
  // twice as wide as high, in a square frame of 100, would be shown at 100 by 50, with shares of 1
  // and 0.5.
  EXPECT_NEAR(std::max(shown.width / frame.width, shown.height / frame.height), 1, 0.01);

  // Without a picture there is no size to fit to the frame, and the scale must stay at 1.
  show(PromoteDialog::openNode("", {}));
  EXPECT_EQ(find("promoteImage")->getScale(), 1);
}

TEST_F(OtherGames, APromotionOpensAWebAddressOnceAndNeverALocalFile) {
  launch();
  const std::string file = dataFolder.write("page.html", "");
  // A bare path, the same file as an address, and a web address. All three close the dialog, but
  // just the last may be opened.
  for (const std::string& link : {file, "file://" + file, std::string("https://store.example/a")}) {
    promote(link);
    // The place is noted before the first tap, as the button may be gone by the second. That
    // second tap on the same spot must not open the page again.
    const Vec2 button = centerOf(*find("downloadButton"));
    tap(button);
    tap(button);
    run(0.1f);
    EXPECT_EQ(find<PromoteDialog>(), nullptr);
  }
  EXPECT_THAT(linksOpened, ElementsAre("https://store.example/a"));
}

}  // namespace
}  // namespace morvantelisk
