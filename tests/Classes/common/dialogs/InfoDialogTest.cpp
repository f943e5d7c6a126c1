/*
 * Checks the message dialog and the waiting spinner as a player meets them, by tapping, pressing
 * Back and looking at what remains on the screen. A helper opens the same question with two
 * buttons, one that counts an answer and one that has no action. Another tells whether any dialog
 * is left, so a test needs a scene without other dialogs.
 */
#include "Classes/common/dialogs/InfoDialog.hpp"

#include "Classes/common/dialogs/WaitingDialog.hpp"
#include "platform/stage/render/Shapes.hpp"
#include "tests/support/game/GameTest.hpp"

namespace {

using namespace morvantelisk;
using qv::dialog::Dialog;

class Messages : public support::GameTest {
protected:
  void SetUp() override { launch(); }

  void ask() {
    // Clears away whatever an earlier call left, since the tests ask repeatedly.
    showEmptyScene();
    InfoDialog::openNode()
        ->setContent("info_dialog_abort_game", {"10K"})
        ->addButton("info_dialog_new_game", [this] { ++answers; })
        ->addButton("info_dialog_continue")
        ->show();
    step(2);
  }

  bool isClosed() {
    // A dialog may need a moment to leave the scene after the tap that closes it.
    step(2);
    return find<Dialog>() == nullptr;
  }

  int answers = 0;
};

TEST_F(Messages, AButtonRunsItsActionAndOneWithoutCloses) {
  ask();
  EXPECT_TRUE(shows("info_dialog_abort_game", {"10K"}));
  EXPECT_EQ(centerOf(*find("rightButton")).x - centerOf(*find("leftButton")).x, 90);
  tapText("info_dialog_new_game");
  // A button with an action leaves the dialog open, so closing it would be up to the action.
  EXPECT_FALSE(isClosed());
  tapText("info_dialog_continue");
  EXPECT_TRUE(isClosed());
  EXPECT_EQ(answers, 1);
  EXPECT_THAT(effectsPlayed, testing::ElementsAre("button_click.mp3", "button_click.mp3"));
}

TEST_F(Messages, BackTheCrossAndATapBesideThePanelCloseItWithoutAnAnswer) {
  const std::function<void()> ways[] = {[&] { pressBack(); }, [&] { tap("closeButton"); },
                                        [&] {
                                          // A point outside the panel, where a tap counts as
                                          // dismissing the dialog.
                                          tap(stage::Vec2{284, 245});
                                        }};
  for (const auto& close : ways) {
    ask();
    // A tap on the panel's own text must do nothing, or the next step would prove little.
    tap("descriptionLabel");
    EXPECT_FALSE(isClosed());
    close();
    EXPECT_TRUE(isClosed());
  }
  EXPECT_EQ(answers, 0);
}

TEST_F(Messages, OneButtonStandsInTheMiddleAndAThirdIsRefused) {
  InfoDialog* dialog = InfoDialog::openNode()->addButton("info_dialog_ok");
  dialog->show();
  EXPECT_FLOAT_EQ(centerOf(*find("leftButton")).x, stage::windowSize().width / 2);
  EXPECT_EQ(find("rightButton"), nullptr);

  dialog->addButton("info_dialog_ok");
  // Two buttons are the limit. The third throws and also logs an assertion that names `addButton`.
  EXPECT_THROW(dialog->addButton("info_dialog_ok"), std::out_of_range);
  EXPECT_THAT(log.takeAssertions(), testing::ElementsAre(testing::HasSubstr("addButton")));
}

TEST_F(Messages, TheLongestFitsEveryWindow) {
  inEveryLanguageAndShape([&](const std::string& occasion) {
    ask();
    inspectScreen("info" + occasion);
  });
}

TEST_F(Messages, TheSpinnerTurnsUntilItsOwnerHidesItAndDimsOnceEachTime) {
  showEmptyScene();
  // Held here because the same dialog is shown a second time after it was hidden.
  const stage::Ptr<WaitingDialog> waiting = WaitingDialog::create();
  for (int time = 0; time < 2; ++time) {
    waiting->show();
    const float angle = find("waitingRun")->getRotation();
    run(0.3f);
    // Half a turn in 0.3 seconds, which is 600 degrees a second.
    EXPECT_NEAR(find("waitingRun")->getRotation() - angle, 180, 1);
    // Showing it again must not lay a second dimming layer over the first.
    EXPECT_EQ(findAll<stage::ColorLayer>().size(), 1u);
    inspectScreen("waiting");
    // Neither Back nor a tap in the corner may close it; that is left to `hide`.
    pressBack();
    tap(stage::Vec2{5, 5});
    EXPECT_FALSE(isClosed());
    waiting->hide();
    EXPECT_TRUE(isClosed());
  }
}

}  // namespace
