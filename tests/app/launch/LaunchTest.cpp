#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Classes/common/feed/AppEvent.hpp"
#include "Classes/components/Preferences.hpp"
#include "Classes/components/SaveFile.hpp"
#include "Classes/interfaces/home-scene/LaunchScene.hpp"
#include "app/services/ServiceLocator.hpp"
#include "platform/stage/audio/Mixer.hpp"
#include "platform/stage/io/FileUtils.hpp"
#include "platform/stage/io/FileWriter.hpp"
#include "platform/stage/io/UserDefaults.hpp"
#include "platform/stage/render/SpriteFrame.hpp"
#include "tests/support/game/GameTest.hpp"
#include "tests/support/stage/Children.hpp"

namespace {

namespace fs = std::filesystem;
using namespace morvantelisk;
using Launching = support::GameTest;

// What a kill leaves of a write in the data folder: its bytes went down, and it was never put in
// place. `write` runs in a copy of this process, which the write's first sync ends.
void killDuringAWrite(const std::string& dataFolder, const std::function<void()>& write) {
  const pid_t child = support::forkOnceTheWritesAreDone();
  if (child == 0) {
    stage::files().setWritablePath(dataFolder);
    stage::files().setWriteFault([](stage::WriteStep step) {
      if (step == stage::WriteStep::Sync) _exit(0);
      return false;
    });
    write();
    stage::FileWriter::waitForAll();
    _exit(1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the write was not cut short";
}

nlohmann::json documentIn(const std::string& path) {
  return nlohmann::json::parse(stage::files().getDecryptSave(stage::readFile(path).value_or("")),
                               nullptr, false);
}

TEST_F(Launching, TheGameComesUpInVietnameseAndCountsEachLaunchInItsSave) {
  launch();
  EXPECT_NE(find<LaunchScene>(), nullptr);
  EXPECT_EQ(stage::windowSize(), (stage::Size{568, 320}));
  EXPECT_EQ(stage::SpriteFrame::load("card-back-0.png").getSize(), (stage::Size{60, 84}));
  EXPECT_EQ(text("player_name_me"), "Bạn");
  EXPECT_EQ(money(), 100'000);

  launch();
  EXPECT_EQ(qv::get<data::Launches>(), 2u);
  EXPECT_EQ(qv::get<data::LaunchesSinceInterstitial>(), 2u);
  EXPECT_THAT(dataFolder.list(), testing::ElementsAre("38KOVO.SAV"));
}

TEST_F(Launching, TheValuesCountedAtALaunchGoToDiskInOneWrite) {
  auto writes = std::make_shared<std::atomic<int>>(0);
  launch({.beforeStart = [=] {
    stage::files().setWriteFault([=](stage::WriteStep step) {
      *writes += step == stage::WriteStep::Create;
      return false;
    });
  }});
  app.onEnterBackground();  // which waits for the disk
  EXPECT_EQ(*writes, 1);
  EXPECT_EQ(Preferences::getInstance().countWrites(), 1u);
  const auto document = nlohmann::json::parse(stage::files().getDecryptSave(
      stage::readFile(dataFolder.path() + "38KOVO.SAV").value_or("")));
  for (const unsigned id :
       {data::Launches::Id, data::LaunchesSinceInterstitial::Id, data::LaunchesOfVersion::Id,
        data::LastVersionCode::Id, data::RateAnswer::Id, data::RateWaitStart::Id}) {
    EXPECT_TRUE(document.contains(std::to_string(id))) << id;
  }
}

// A player may keep copies of the save beside it, under any name.
TEST_F(Launching, WritesCutShortLeaveNothingForTheNextStartAndThePlayersFilesStay) {
  const std::string folder = dataFolder.path();
  killDuringAWrite(folder, [&] {
    stage::FileWriter save(folder + "38KOVO.SAV");
    save.write("{}");
    save.wait();
  });
  killDuringAWrite(folder, [] { stage::userDefaults().set("volume", 3); });
  killDuringAWrite(folder, [] {
    stage::files().write(getImageCachePath("https://example.org/a.png"), "picture");
  });
  ASSERT_GE(dataFolder.list().size(), 3u) << "the writes left nothing to clean";
  for (const char* name : {"38KOVO.SAV.backup", "38KOVO.SAV.2024v1"})
    dataFolder.write(name, "mine");
  // Named as a write's, and no file of the game's: a link, perhaps the player's way to a copy.
  const std::string link = ".38KOVO.SAV.unfinished-abc123";
  fs::create_symlink("38KOVO.SAV.backup", folder + link);

  launch();
  app.onEnterBackground();
  EXPECT_THAT(dataFolder.list(),
              testing::ElementsAre(link, "38KOVO.SAV", "38KOVO.SAV.2024v1", "38KOVO.SAV.backup"));
  EXPECT_TRUE(fs::is_symlink(folder + link));
}

// Every name in a folder, hidden ones too, sorted.
std::vector<std::string> namesIn(const fs::path& folder) {
  stage::FileWriter::waitForAll();
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::ranges::sort(names);
  return names;
}

// The link is kept, and the file it names holds the save, wherever it lies. What a kill leaves of
// a write there goes at the next start; beside a file that may be any folder of the player's, a
// name that is a write's of some other file stays.
TEST_F(Launching, ASaveThatIsALinkIsReadAndWrittenWhereItPoints) {
  const support::TemporaryFolder elsewhere;
  const std::string link = dataFolder.path() + "38KOVO.SAV";
  const std::string theirs = ".notes.txt.unfinished-abc123";
  for (const std::string& target : {elsewhere.path() + "kept.sav", std::string("saves/kept.sav")}) {
    SCOPED_TRACE(target);
    const fs::path file = fs::path(link).parent_path() / target;
    fs::remove(link);
    launch();
    app.onEnterBackground();
    quit();
    fs::create_directories(file.parent_path());
    fs::rename(link, file);
    fs::create_symlink(target, link);
    killDuringAWrite(dataFolder.path(), [&] {
      stage::FileWriter save(link);
      save.write("{}");
      save.wait();
    });
    ASSERT_EQ(namesIn(file.parent_path()).size(), 2u) << "the write left nothing to clean";
    std::ofstream(file.parent_path() / theirs) << "mine";

    launch();
    EXPECT_EQ(qv::get<data::Launches>(), 2u);
    app.onEnterBackground();
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(documentIn(file).value("15", ""), "2");
    EXPECT_THAT(namesIn(file.parent_path()), testing::ElementsAre(theirs, "kept.sav"));
    quit();
  }
}

TEST_F(Launching, WithoutResourcesItSaysSo) {
  const support::TemporaryFolder empty;
  EXPECT_THROW(launch({.beforeStart = [&] { stage::files().setResourceRoot(empty.path()); }}),
               stage::StartupError);
}

TEST_F(Launching, InTheBackgroundTheGameStandsStillAndIsSilent) {
  launch();
  audio().playBackgroundMusic(BackgroundMusic{});
  app.onEnterBackground();
  EXPECT_FALSE(stage::director().isAnimating());
  EXPECT_FALSE(stage::mixer().isMusicPlaying());
  app.onEnterForeground();
  EXPECT_TRUE(stage::director().isAnimating());
  EXPECT_TRUE(stage::mixer().isMusicPlaying());
}

}  // namespace
