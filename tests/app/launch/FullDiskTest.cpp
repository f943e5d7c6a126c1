#include <nlohmann/json.hpp>

#include "Classes/common/DailyRewardManager.hpp"
#include "Classes/common/localization/LanguageSwitcher.hpp"
#include "Classes/components/Preferences.hpp"
#include "Classes/components/SaveFile.hpp"
#include "Classes/interfaces/home-scene/layer/DailyRewardDialog.hpp"
#include "platform/stage/io/FileUtils.hpp"
#include "tests/support/game/TableTest.hpp"

namespace {

using namespace morvantelisk;
using nlohmann::json;
using stage::files;
using stage::WriteStep;

class FullDisk : public support::TableTest {
protected:
  ~FullDisk() override { files().setWriteFault({}); }

  // Every write from now on finds no room for its bytes.
  static void fill() {
    files().setWriteFault([](WriteStep step) { return step == WriteStep::Write; });
  }
  static void makeRoom() { files().setWriteFault({}); }

  static json stored() {
    return json::parse(files().getDecryptSave(stage::readFile(getSaveFilePath()).value()));
  }
};

TEST_F(FullDisk, MidGameThePlayerIsToldOncePlaysOnAndTheNextWriteHoldsEverything) {
  launch({.money = 200'000});
  openTableAt(engine_mrvk::thirteen::quietDeal());
  ASSERT_TRUE(waitForTurn());
  fill();
  makeMove();
  runUntil([] { return shows("save_refused"); });
  // The dialog opens over the table as the play leaves the hand, and covers what it must of it.
  inspectScreen("full-disk", nullptr, Guard::Buttons);
  tapText("info_dialog_ok");
  run(0.3f);

  int moves = 0;
  for (; moves < 3 && waitForTurn(); ++moves) {
    makeMove();
    EXPECT_FALSE(shows("save_refused"));
  }
  EXPECT_GT(moves, 0);
  expectViewsMatchState();

  makeRoom();
  if (waitForTurn()) makeMove();
  step(2);
  const json document = stored();
  EXPECT_EQ(document.value("21", ""),
            Preferences::getInstance().getLastSavedGame(PointMode::CountCard)->toString());
  EXPECT_THAT(document.value("19___0", ""), testing::StartsWith(std::to_string(money()) + "_"));
  EXPECT_FALSE(shows("save_refused"));
}

// The launch's own write is the first that the disk refuses, long before the first screen.
TEST_F(FullDisk, ADiskFullFromTheStartIsToldOnTheFirstScreenAsOneThatFillsLater) {
  launch({.beforeStart = fill});
  ASSERT_TRUE(runUntil([] { return shows("save_refused"); }));
  inspectScreen("full-disk-from-the-start");
  tapText("info_dialog_ok");
  run(0.3f);
  EXPECT_FALSE(shows("save_refused"));

  openTableAt(engine_mrvk::thirteen::quietDeal());
  for (int moves = 0; moves < 3 && waitForTurn(); ++moves) makeMove();
  run(1);
  EXPECT_FALSE(shows("save_refused")) << "told once for the whole run of refusals";
}

// What the box at the end says, in the player's language: the save is lost only when the file
// does not hold it.
TEST_F(FullDisk, AtTheEndTheGameTriesOnceMoreAndSaysWhetherTheLastStateIsKept) {
  const std::string folder = dataFolder.path().substr(0, dataFolder.path().size() - 1);
  for (const Language language : {Language::Vietnamese, Language::English}) {
    SCOPED_TRACE(static_cast<int>(language));
    launch({.language = language});
    fill();
    qv::set<data::StakeLevel>(4);
    EXPECT_EQ(app.finishWrites().untold, text("save_lost_at_exit", {folder}));
    EXPECT_NE(stored().value("18", ""), "4");

    files().setWriteFault([](WriteStep step) { return step == WriteStep::SyncFolder; });
    EXPECT_EQ(app.finishWrites().untold, text("save_unconfirmed_at_exit", {folder}));
    EXPECT_EQ(stored().value("18", ""), "4");

    makeRoom();
    EXPECT_EQ(app.finishWrites().untold, "");
    qv::set<data::StakeLevel>(3);
  }
  EXPECT_THAT(text("save_lost_at_exit", {folder}), testing::HasSubstr(folder + "."));
  EXPECT_NE(LanguageSwitcher::getInstance().getText(Language::Vietnamese, "save_lost_at_exit"),
            LanguageSwitcher::getInstance().getText(Language::English, "save_lost_at_exit"));
}

// The disk takes one more write and then no more, as a disk that fills up would, and the game is
// ended before it has room again.
TEST_F(FullDisk, TheDailyRewardAndItsClaimAreKeptTogetherSoItIsNeverPaidTwice) {
  launch();
  showEmptyScene();
  DailyRewardManager::getInstance().tryShow();
  step(2);
  ASSERT_NE(find<DailyRewardDialog>(), nullptr);
  int writes = 0;
  files().setWriteFault([&](WriteStep step) { return step == WriteStep::Create && ++writes > 1; });
  const unsigned before = Preferences::getInstance().countWrites();
  tap("btnReceive");
  step(2);
  EXPECT_EQ(Preferences::getInstance().countWrites(), before + 1);
  const long long paid = money();
  ASSERT_EQ(paid, 150'000);
  quit();

  launch();
  EXPECT_EQ(money(), paid);
  EXPECT_FALSE(DailyRewardManager::getInstance().canShow());
}

}  // namespace
