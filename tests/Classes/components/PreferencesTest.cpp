/*
 * Checks that settings, money and unfinished games survive restarts, damaged files, failing disks
 * and killed processes. A value set through qv::set goes to Preferences, which writes the store as
 * one encoded JSON document; a restart drops the shared objects and reads that file again, so what
 * is compared afterwards came from the disk. Tests also write the file themselves through the
 * temporary folder, or make single read and write steps fail.
 */
#include "Classes/components/Preferences.hpp"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>

#include "BuildSettings.hpp"
#include "app/encoding/ResourceEncoding.hpp"
#include "platform/stage/core/Clock.hpp"
#include "platform/stage/core/Shared.hpp"
#include "platform/stage/render/View.hpp"
#include "tests/support/engine/CardText.hpp"
#include "tests/support/stage/Children.hpp"
#include "tests/support/stage/LogCapture.hpp"
#include "tests/support/stage/TemporaryFolder.hpp"

namespace {

using namespace morvantelisk;
using namespace engine_mrvk::thirteen;
using nlohmann::json;
using stage::files;
using testing::ElementsAre;

class Store : public testing::Test {
protected:
  Store() { restart(); }
  ~Store() override { stage::destroySharedObjects(); }

  // Destroying the shared objects also drops the path, the encoding and earlier faults, so they
  // are set again, and before initialize, which reads the save. The read fault stays in force
  // until it is replaced.
  void restart(const stage::ReadFault& fault = {}) {
    stage::destroySharedObjects();
    files().setWritablePath(folder.path());
    files().setEncoding(std::make_shared<ResourceEncoding>(settings::ResourceKey));
    files().setReadFault(fault);
    preferences().initialize();
  }

  void restartWith(const std::string& document) {
    folder.write("38KOVO.SAV", files().getEncryptSave(document));
    restart();
  }

  static Preferences& preferences() { return Preferences::getInstance(); }
  static std::string stored() { return stage::readFile(getSaveFilePath()).value_or(""); }
  static std::string document() { return files().getDecryptSave(stored()); }
  static long long money() { return qv::get<data::Money>(UserSeat); }

  static GameData_MRVK game(PointMode mode = PointMode::CountCard) {
    State state(mode, quietDeal(), 0);
    state.applyAction(Action(cards("3s")));
    GameData_MRVK record(state, {10, -5, -3, -2});
    for (unsigned seat = 0; seat < 4; ++seat) {
      // Seats 0 to 3 get profiles 5, 4, 3 and 2, none of them its own number, so a mixed-up index
      // shows.
      record.setPlayerProfile(seat, PlayerProfile::AllProfiles[5 - seat]);
    }
    return record;
  }

  support::LogCapture log;
  support::TemporaryFolder folder;
};

TEST_F(Store, ValuesOutlastTheRunInOneCompactDocument) {
  qv::set<data::StakeLevel>(3);
  qv::set<data::Money>(-300, 2u);
  qv::set<data::DeveloperMode>(true);
  EXPECT_TRUE(qv::get<data::DeveloperMode>());
  // Values are stored as text under their id, with the seat joined on by three underscores.
  // DeveloperMode is set but not written, so it ends with the run.
  EXPECT_EQ(document(), R"({"18":"3","19___2":"-300"})");
  EXPECT_THAT(stored(), testing::MatchesRegex("[0-9a-f]+"));
  restart();
  EXPECT_EQ(qv::get<data::Money>(2u), -300);
  EXPECT_FALSE(qv::get<data::DeveloperMode>());
}

TEST_F(Store, IdsThatAreNotInUseAreRefused) {
  std::string answer;
  for (const unsigned id : {13u, 25u, 33u, 39u}) {
    qv::detail::set0(id, "", "1");
    EXPECT_FALSE(qv::detail::get0(id, "", answer));
  }
  EXPECT_EQ(log.takeAssertions().size(), 8u);
  EXPECT_THAT(folder.list(), testing::IsEmpty());
}

TEST_F(Store, IdsThatNothingReadsAreKeptAsFound) {
  // Fixed before the restart, so that id 34, which the document lacks, gives 900.
  stage::WallClock::setSource(
      [] { return stage::WallClock::TimePoint(std::chrono::seconds(900)); });
  restartWith(R"({"27":"5","32":"7"})");
  const std::pair<unsigned, std::string> cases[] = {
      {27, "5"}, {28, "0"}, {31, "0"}, {32, "7"}, {34, "900"}};
  for (const auto& [id, expected] : cases) {
    std::string answer;
    EXPECT_TRUE(qv::detail::get0(id, "", answer)) << id;
    EXPECT_EQ(answer, expected) << id;
  }
  stage::WallClock::setSource({});
}

TEST_F(Store, TheUsersMoneyCountsOnlyWithItsTag) {
  // Should this tag ever change, every player's money would be reset.
  const std::string tag = "68b447083c2ac08799ff3ddaa310865a7bcc525e";
  qv::set<data::Money>(2500, UserSeat);
  EXPECT_EQ(json::parse(document())["19___0"], "2500_" + tag);
  // The tag belongs to the exact text before it: 2501 with the tag of 2500 falls back to the
  // starting 100,000, as does a missing tag. "lots" has a fitting tag but is no number.
  const std::pair<std::string, long long> cases[] = {
      {"2500_" + tag, 2500},
      {"2501_" + tag, 100'000},
      {"2500", 100'000},
      {"lots_" + Preferences::computeDataTag("lots"), 100'000}};
  for (const auto& [text, expected] : cases) {
    restartWith(json{{"19___0", text}}.dump());
    EXPECT_EQ(money(), expected) << text;
  }
}

TEST_F(Store, WhatIsOfTheWrongKindOrOutOfRangeReadsAsItsDefault) {
  // Each entry is judged by itself: the valid "5" under 8 is kept beside the bad ones. The bare 7
  // under 6 is refused because values are stored as text.
  restartWith(R"({"0":"4","1":"2","2":"-1","11":"6","14":"2","18":"15","16":"hard","4":"yes",
                  "6":7,"7":"99999999999","36":null,"19___1":"1e9","8":"5"})");
  EXPECT_EQ(qv::get<data::Background>() + qv::get<data::CardFrontStyle>() +
                qv::get<data::CardBackStyle>() + qv::get<data::Avatar>() +
                qv::get<data::StakeLevel>() + qv::get<data::Wins>() + qv::get<data::Losses>(),
            0u);
  EXPECT_EQ(qv::get<data::CurrentLanguage>(), Language::Vietnamese);
  EXPECT_EQ(qv::get<data::Difficulty>(), 3u);
  EXPECT_TRUE(qv::get<data::SoundEffectsOn>());
  EXPECT_EQ(qv::get<data::Money>(1u) + qv::get<data::Money>(3u), 0);
  EXPECT_EQ(qv::get<data::ChoppedTwos>(), 5u);
}

TEST_F(Store, ADamagedFileIsSetAsideButWhiteSpaceIsNoDamage) {
  qv::set<data::Wins>(4);
  folder.write("38KOVO.SAV", stored() + "\n");
  restart();
  EXPECT_EQ(qv::get<data::Wins>(), 4u);

  // Valid JSON, but no object at the top, so it counts as damaged. The next file lacks its closing
  // brace and is set aside with -2, because the first name is taken.
  restartWith("[1]");
  restartWith(R"({"6":"4")");
  qv::set<data::Losses>(1);
  EXPECT_THAT(folder.list(),
              ElementsAre("38KOVO.SAV", "38KOVO.SAV.damaged", "38KOVO.SAV.damaged-2"));
  EXPECT_EQ(files().getDecryptSave(files().read(getSaveFilePath() + ".damaged")), "[1]");
  EXPECT_EQ(log.messages(stage::LogLevel::Error).size(), 2u);
}

TEST_F(Store, AnEmptyFileIsNoDamage) {
  for (const std::string empty : {"", "\n"}) {
    folder.write("38KOVO.SAV", empty);
    restart();
    EXPECT_EQ(money(), 100'000);
    EXPECT_THAT(folder.list(), ElementsAre("38KOVO.SAV"));
  }
  EXPECT_THAT(log.messages(stage::LogLevel::Warning), testing::IsEmpty());
}

// The disk, the process or the file's owner may keep the save from the game; what is in it is not
// to be given up for that.
TEST_F(Store, ASaveThatCannotBeReadStopsTheStartAndIsLeftAsItIs) {
  using enum stage::ReadStep;
  qv::set<data::Money>(2500, UserSeat);
  const std::string saved = stored();
  // Reading is tried up to four times for errors that may pass, such as EMFILE or EIO; EACCES and
  // EISDIR stop it at once. With {Open, EMFILE, 3, 4} the fourth try succeeds and the game starts;
  // with {Open, EACCES, 1, 1} a second try would succeed but is not made.
  const struct {
    stage::ReadStep step;
    int error;
    int failingReads;
    int expectedReads;
  } cases[] = {
      {Open, EMFILE, 3, 4}, {Read, EIO, 2, 3},    {Open, EACCES, 1, 1},
      {Read, EIO, 9, 4},    {Open, ENFILE, 9, 4}, {Read, EISDIR, 9, 1},
  };
  for (const auto& [step, error, failingReads, expectedReads] : cases) {
    int reads = 0;
    const auto fault = [&](stage::ReadStep asked) {
      // Each try begins with Open, so counting that step counts the tries, and reads is already
      // the number of the present one when it is compared.
      if (asked == Open) ++reads;
      return asked == step && reads <= failingReads ? error : 0;
    };
    if (failingReads < expectedReads) {
      restart(fault);
      EXPECT_EQ(money(), 2500) << error;
    } else {
      try {
        restart(fault);
        ADD_FAILURE() << error << ": the game started";
      } catch (const stage::StartupError& refusal) {
        EXPECT_THAT(refusal.what(), testing::HasSubstr(std::strerror(error)));
      }
    }
    EXPECT_EQ(reads, expectedReads) << error;
    // The fault refers to variables of this round, so it must not stay in place beyond it.
    files().setReadFault({});
    EXPECT_THAT(folder.list(), ElementsAre("38KOVO.SAV")) << error;
    EXPECT_EQ(stored(), saved) << error;
  }
}

// Whatever file a write was for, and only what the game's writes leave: a player's copies stay.
TEST_F(Store, WritesCutShortLeaveNothingBehindForTheNextStart) {
  // Only the first three are removed: they begin with a dot and end in .unfinished- and six
  // characters. The others lack the leading dot, have too few characters or have something after
  // them.
  for (const std::string name :
       {".38KOVO.SAV.unfinished-a1B2c3", ".UserDefaults.plist.unfinished-XXXXXX",
        ".0cc175b9c0f1b6a831c399e269772661.png.unfinished-Zz0099", "38KOVO.SAV.a1B2c3",
        "38KOVO.SAV.backup", "38KOVO.SAV.damaged", ".38KOVO.SAV.unfinished-abc",
        ".38KOVO.SAV.unfinished-a1B2c3.old", "38KOVO.SAV.unfinished-a1B2c3"}) {
    folder.write(name, "left");
  }
  restart();
  EXPECT_THAT(folder.list(),
              ElementsAre(".38KOVO.SAV.unfinished-a1B2c3.old", ".38KOVO.SAV.unfinished-abc",
                          "38KOVO.SAV.a1B2c3", "38KOVO.SAV.backup", "38KOVO.SAV.damaged",
                          "38KOVO.SAV.unfinished-a1B2c3"));
}

TEST_F(Store, AFileCutOrAlteredAtAnyPositionStillLetsTheGameStart) {
  qv::set<data::Money>(2500, UserSeat);
  qv::set<data::StakeLevel>(14);
  preferences().saveGame(PointMode::CountCard, game());
  const std::string whole = stored();
  for (std::size_t at = 0; at < whole.size(); ++at) {
    std::string altered = whole;
    // Always differs from the old character and is still a hex digit, so decoding is not stopped
    // by a foreign character.
    altered[at] = whole[at] == '1' ? '3' : '1';
    for (const std::string& damaged : {whole.substr(0, at), altered}) {
      // Otherwise the files set aside would pile up under ever higher numbers.
      std::filesystem::remove(getSaveFilePath() + ".damaged");
      folder.write("38KOVO.SAV", damaged);
      restart();
      // The tag keeps a changed amount from being taken for money: it is the real 2500 or the
      // starting sum.
      ASSERT_THAT(money(), testing::AnyOf(2500, 100'000)) << at;
      ASSERT_LT(qv::get<data::StakeLevel>(), StakeCount) << at;
      ASSERT_TRUE(preferences().hasSavedGame(PointMode::CountCard) || !qv::get<data::CanContinue>())
          << at;
    }
  }
}

TEST_F(Store, AFailedWriteKeepsAWholeFileAndIsTriedAgain) {
  using enum stage::WriteStep;
  for (const auto failing : {Create, Write, Sync, Rename, SyncFolder}) {
    qv::set<data::Money>(1, UserSeat);
    files().setWriteFault([=](stage::WriteStep step) { return step == failing; });
    qv::set<data::Money>(2, UserSeat);
    EXPECT_EQ(money(), 2);
    restart();
    // Rename has already put the new file in place when SyncFolder fails; a failure in an earlier
    // step leaves the old one.
    EXPECT_EQ(money(), failing == SyncFolder ? 2 : 1);
  }
  EXPECT_EQ(log.messages(stage::LogLevel::Error).size(), 5u);

  // Every step fails, then the same 3 is set again: an unchanged value must still be written, as
  // the earlier write did not succeed.
  files().setWriteFault([](auto) { return true; });
  qv::set<data::Money>(3, UserSeat);
  files().setWriteFault({});
  qv::set<data::Money>(3, UserSeat);
  restart();
  EXPECT_EQ(money(), 3);
}

TEST_F(Store, AProcessKilledWhileItWritesLeavesTheOldOrTheNewDocument) {
  std::mt19937 random(7);
  qv::set<data::Money>(0, UserSeat);
  preferences().saveGame(PointMode::CountCard, game());
  for (int kills = 0; kills < 60; ++kills) {
    int steps[2];
    ASSERT_EQ(pipe(steps), 0);
    const long long before = money();
    const pid_t child = support::forkOnceTheWritesAreDone();
    if (child == 0) {
      // It tells of each step that it begins, and goes on regardless.
      files().setWriteFault([&](auto) { return write(steps[1], "", 1) != 1; });
      for (long long amount = before + 1;; ++amount) qv::set<data::Money>(amount, UserSeat);
    }
    char ignored = 0;
    // Waits for 1 to 20 steps, so that the kill lands at different points of a write; the fixed
    // seed repeats the same counts.
    for (auto left = 1 + random() % 20; left > 0; --left) ASSERT_EQ(read(steps[0], &ignored, 1), 1);
    kill(child, SIGKILL);
    // The child must be gone before the restart reads the file it was writing.
    waitpid(child, nullptr, 0);
    close(steps[0]);
    close(steps[1]);

    restart();
    ASSERT_TRUE(preferences().hasSavedGame(PointMode::CountCard));
    // The amount can only have grown, and 100,000 would mean that the save was lost.
    ASSERT_THAT(money(), testing::AllOf(testing::Ge(before), testing::Ne(100'000)));
  }
  EXPECT_GT(money(), 0);
}

TEST_F(Store, GamesOfTheScoreAndCountCardModesAreKept) {
  for (const auto mode : {PointMode::Score, PointMode::Casino, PointMode::CountCard}) {
    preferences().saveGame(mode, game(mode));
  }
  // Forgets the game for this run only: the document keeps it, and it is back after the restart. A
  // Casino game does not outlast the run at all.
  preferences().clearSavedGame(PointMode::Score);
  EXPECT_EQ(preferences().getLastSavedGame(PointMode::Score), nullptr);
  restart();
  EXPECT_FALSE(preferences().hasSavedGame(PointMode::Casino));
  EXPECT_TRUE(qv::get<data::CanContinue>());
  EXPECT_EQ(preferences().getLastSavedGame(PointMode::Score)->toString(),
            game(PointMode::Score).toString());
  EXPECT_THAT(
      qv::get<data::SavedCountCardGame>(),
      testing::StartsWith(R"({"game_mode":2,"profiles":[{"player_index":3,"profile_index":2},)"));
}

TEST_F(Store, ASeatWithoutAProfileKeepsTheOneItHad) {
  const auto indices = [](const GameData_MRVK& record) {
    std::vector<int> found;
    for (unsigned seat = 0; seat < 4; ++seat) {
      const PlayerProfile* profile = record.getPlayerProfile(seat);
      found.push_back(profile ? static_cast<int>(profile->getIndex()) : -1);
    }
    return found;
  };
  json text = json::parse(game().toString());
  // Seats 0 and 2 are not named, so they keep the 0 and 2 that a new record begins with.
  text["profiles"] = {{{"player_index", 3}, {"profile_index", 4}},
                      {{"player_index", 1}, {"profile_index", 5}}};
  GameData_MRVK parsed;
  ASSERT_TRUE(parsed.parseThirteen(text.dump()));
  EXPECT_THAT(indices(parsed), ElementsAre(0, 5, 2, 4));

  State state(PointMode::Score, quietDeal(), 0);
  GameData_MRVK other(state, {1, 2, 3, 4});
  other.setPlayerProfile(2, PlayerProfile::Player1);
  // Only seat 2 brings a profile, so seats 1 and 3 stay at 5 and 4; points, state and mode are
  // taken over.
  parsed.copy(other);
  EXPECT_THAT(indices(parsed), ElementsAre(0, 5, 0, 4));
  EXPECT_THAT(parsed.getTotalPoints(), ElementsAre(1, 2, 3, 4));
  EXPECT_EQ(parsed.getThirteenState()->save(), state.save());
  EXPECT_EQ(parsed.getGameMode_MRVK(), 0);
}

TEST_F(Store, ARecordThatCannotBePlayedIsNoGameAndCostsNoFine) {
  // Each patch is merged into a playable record, where null removes a member and an array is
  // replaced whole. Without mode and profiles and with five totals the record is still playable;
  // without a state, or with a seat 4, a profile 6 or a total of 1e300, it is not.
  const std::pair<json, bool> cases[] = {
      {{{"game_mode", nullptr}, {"profiles", nullptr}, {"total_points", {1, 2, 3, 4, 5}}}, true},
      {{{"state", nullptr}}, false},
      {{{"state", State().save()}}, false},
      {{{"state", {{"next_player_index", "7"}}}}, false},
      {{{"profiles", {{{"player_index", 4}, {"profile_index", 0}}}}}, false},
      {{{"profiles", {{{"player_index", 0}, {"profile_index", 6}}}}}, false},
      {{{"total_points", {1e300}}}, false},
  };
  for (const auto& [patch, playable] : cases) {
    json record = json::parse(game().toString());
    record.merge_patch(patch);
    restartWith(json{{"20", "1"}, {"21", record.dump()}}.dump());
    EXPECT_EQ(preferences().hasSavedGame(PointMode::CountCard), playable) << patch;
    EXPECT_EQ(qv::get<data::CanContinue>(), playable) << patch;
  }
}

}  // namespace
