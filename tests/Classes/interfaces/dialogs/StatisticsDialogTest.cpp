/*
 * Shows one statistics dialog twice over an empty scene, first with untouched counters and then
 * with stored ones, and compares all its visible texts in order. Between the two showings the
 * dialog is closed by its button, and at the end by a tap elsewhere on the screen.
 */
#include "Classes/interfaces/dialogs/StatisticsDialog.hpp"

#include "tests/support/game/GameTest.hpp"
#include "tests/support/game/RecordingAnalytics.hpp"

namespace morvantelisk {
namespace {

using Statistics = support::GameTest;

TEST_F(Statistics, EachEntryShowsTheCountersAsTheyStand) {
  const auto rows = [](const char* wins, const char* losses, const char* chops,
                       const char* instant) {
    return testing::ElementsAre(text("statistics_dialog_title"), text("statistics_dialog_wins"),
                                wins, text("statistics_dialog_losses"), losses,
                                text("statistics_dialog_chopped_twos"), chops,
                                text("statistics_dialog_instant_wins"), instant);
  };
  inEveryLanguageAndShape([&](const std::string& occasion) {
    showEmptyScene();
    const auto& reports = support::RecordingAnalytics::install();
    // The handle is kept because this same dialog is shown again after it has been closed, and
    // must then read the counters afresh.
    const stage::Ptr dialog = StatisticsDialog::openNode();
    dialog->show();
    run(0.1f);
    EXPECT_THAT(visibleTexts(), rows("0", "0", "0", "0"));
    EXPECT_THAT(reports, testing::ElementsAre("Statistics dialog"));
    tap("closeButton");
    run(0.1f);
    ASSERT_EQ(find<StatisticsDialog>(), nullptr);

    qv::set<data::Wins>(1204);
    // The largest 32-bit unsigned value has to appear in full, with no sign and no grouping.
    qv::set<data::Losses>(4'294'967'295);
    qv::set<data::ChoppedTwos>(87);
    qv::set<data::InstantWins>(3);
    dialog->show();
    run(0.1f);
    EXPECT_THAT(visibleTexts(), rows("1204", "4294967295", "87", "3"));
    inspectScreen("statistics" + occasion);

    // A tap on a row's label must leave the dialog open; only the later tap at (40, 160) closes
    // it.
    tapText("statistics_dialog_wins");
    run(0.1f);
    EXPECT_NE(find<StatisticsDialog>(), nullptr);
    tap(stage::Vec2{40, 160});
    run(0.1f);
    EXPECT_EQ(find<StatisticsDialog>(), nullptr);
  });
}

}  // namespace
}  // namespace morvantelisk
