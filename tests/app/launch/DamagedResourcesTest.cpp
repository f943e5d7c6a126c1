// A user's copy of the game may lose or garble any of its files.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "BuildSettings.hpp"
#include "Classes/common/dialogs/AppDialog.hpp"
#include "app/encoding/ResourceEncoding.hpp"
#include "libraries/qv-library/src/Classes/utility/ToString.hpp"
#include "platform/stage/io/File.hpp"
#include "platform/stage/io/FileUtils.hpp"
#include "platform/stage/io/Link.hpp"
#include "platform/stage/io/PropertyList.hpp"
#include "platform/stage/render/View.hpp"
#include "tests/support/game/HomeTest.hpp"

namespace {

using namespace morvantelisk;
using namespace testing;
namespace fs = std::filesystem;

enum class Damage { Missing, FlippedByte };

// Flips a byte in the middle, which garbles the whole of an enciphered file.
void damage(const fs::path& file, Damage how) {
  if (how == Damage::Missing) {
    fs::remove(file);
    return;
  }
  // Opening for both reading and writing keeps the file's contents; opening for output alone would
  // empty it.
  std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
  const auto middle = static_cast<std::streamoff>(fs::file_size(file) / 2);
  bytes.seekg(middle);
  // XOR with a value other than zero changes any byte, for example 41 to 61, so the damage can't
  // come to nothing.
  const auto byte = static_cast<char>(bytes.get() ^ 0x20);
  // The read moved the position on by one, and a file stream needs a seek between a read and a
  // write.
  bytes.seekp(middle);
  bytes.put(byte);
}

// The tests of a failing start launch on the copy, damage it, quit, and launch again on the same
// copy, which must throw. That second start calls launch directly, because launchOnCopy would
// replace the damaged files with whole ones.
class DamagedResources : public support::HomeTest {
protected:
  // The game on a copy of its resources, which a test may then damage.
  void launchOnCopy() {
    // Clears the damage of an earlier round, so that each launch here begins with whole files.
    fs::remove_all(copy_.path());
    fs::copy(MORVANTELISK_RESOURCES, copy_.path(), fs::copy_options::recursive);
    // The root has to be set before the game starts, or the start would read its files from
    // elsewhere.
    launch({.beforeStart = [this] { stage::files().setResourceRoot(copy_.path()); }});
  }

  // In the copy that the game runs on.
  static void damage(const std::string& name, Damage how) {
    const std::string file = stage::files().fullPath(name);
    ASSERT_FALSE(file.empty()) << name;
    ::damage(file, how);
  }

  support::TemporaryFolder copy_;
};

TEST_F(DamagedResources, AtStartTheGameNamesTheFirstThatIsMissingOrDamaged) {
  for (const std::string name :
       {"home-scene/HomeScene.xml", "common/ExitDialog.xml", "configs/vi.lproj/strings.plist",
        "DejaVuSans.ttf", "RobotoCondensed-Bold.ttf", "pack-0.plist", "pack-1.png"}) {
    for (const Damage how : {Damage::Missing, Damage::FlippedByte}) {
      launchOnCopy();
      damage(name, how);
      quit();
      const std::string said = how == Damage::Missing ? " is missing" : " is damaged";
      EXPECT_THAT(
          [this] {
            launch({.beforeStart = [this] { stage::files().setResourceRoot(copy_.path()); }});
          },
          ThrowsMessage<stage::StartupError>(HasSubstr(name + said)));
      log.takeAssertions();
    }
  }
}

// The game takes sheets until one is missing, so only the count that each gives tells a lost last
// one.
TEST_F(DamagedResources, ALostLastSheetIsMissingLikeAnyOther) {
  launchOnCopy();
  // Climbs while a sheet with the next number exists: with pack-0 to pack-3 it stops at 3.
  int last = 0;
  while (!stage::files().fullPath(qv::toString("pack-", last + 1, ".plist")).empty()) ++last;
  const std::string sheet = qv::toString("pack-", last, ".plist");
  damage(sheet, Damage::Missing);
  // The picture goes too, so nothing of the last sheet is left in the folder to give it away. The
  // message is still expected to name the property list.
  damage(qv::toString("pack-", last, ".png"), Damage::Missing);
  quit();
  EXPECT_THAT(
      [this] { launch({.beforeStart = [this] { stage::files().setResourceRoot(copy_.path()); }}); },
      ThrowsMessage<stage::StartupError>(HasSubstr(sheet + " is missing")));
  log.takeAssertions();
}

// Files that read well but belong elsewhere: the layout of another screen, whose root is another
// class, and the frames of another sheet, which lie in another picture.
TEST_F(DamagedResources, AFileInThePlaceOfAnotherIsDamaged) {
  struct Swap {
    std::string replaced;
    std::string by;
    bool both = false;
  };
  // In the last case the two sheets trade places. Every frame name is then still held by some
  // sheet, so a check of the names alone would find nothing wrong.
  for (const auto& [replaced, by, both] :
       {Swap{"home-scene/HomeScene.xml", "common/InfoDialog.xml"},
        Swap{"common/BettingDialog.xml", "common/ExitDialog.xml"},
        Swap{"game-scene-mrvk/RankingRow.xml", "game-scene-mrvk/Avatar.xml"},
        Swap{"pack-0.plist", "pack-1.plist"}, Swap{"pack-0.plist", "pack-1.plist", true}}) {
    launchOnCopy();
    const std::string replacedFile = stage::files().fullPath(replaced);
    const std::string byFile = stage::files().fullPath(by);
    ASSERT_FALSE(replacedFile.empty() || byFile.empty()) << replaced << ", " << by;
    // Read before the copy below overwrites the file, since an exchange needs these bytes for the
    // other one.
    const std::string bytes = stage::readFile(replacedFile).value();
    fs::copy_file(byFile, replacedFile, fs::copy_options::overwrite_existing);
    if (both) std::ofstream(byFile, std::ios::binary) << bytes;
    quit();
    EXPECT_THAT(
        [this] {
          launch({.beforeStart = [this] { stage::files().setResourceRoot(copy_.path()); }});
        },
        ThrowsMessage<stage::StartupError>(HasSubstr(replaced + " is damaged")))
        << by << (both ? " and back" : "");
    log.takeAssertions();
  }
}

TEST_F(DamagedResources, AFrameThatALayoutNamesAndNoSheetHoldsIsMissing) {
  launchOnCopy();
  const std::string lost = "panel.png";
  // Reading through files() deciphers a sheet, but the stream below writes raw bytes, so the test
  // has to encipher them itself.
  const ResourceEncoding encoding(settings::ResourceKey);
  int holders = 0;
  for (int index = 0;; ++index) {
    const std::string sheet = stage::files().fullPath(qv::toString("pack-", index, ".plist"));
    if (sheet.empty()) break;
    stage::ValueMap description = stage::parsePropertyList(stage::files().read(sheet));
    stage::ValueMap frames = description["frames"].asMap();
    // Erasing by key returns 1 or 0, so the sum counts the sheets that held the frame.
    holders += static_cast<int>(frames.erase(lost));
    description["frames"] = std::move(frames);
    std::ofstream(sheet, std::ios::binary)
        << encoding.encryptData(stage::writePropertyList(description));
  }
  // With no holder nothing would have been removed, and the start below would have no reason to
  // fail.
  ASSERT_EQ(holders, 1);
  quit();
  EXPECT_THAT(
      [this] { launch({.beforeStart = [this] { stage::files().setResourceRoot(copy_.path()); }}); },
      ThrowsMessage<stage::StartupError>(HasSubstr(lost + " is missing")));
  log.takeAssertions();
}

TEST_F(DamagedResources, ADialogWhoseLayoutFailsLaterDoesNotOpenAndTheLogNamesIt) {
  // The map is walked in name order, so the link opener set for InfoDialog comes in the last round
  // and affects no other press.
  const std::map<std::string, std::function<void()>> presses{
      {"common/ExitDialog.xml", [this] { pressBack(), run(0.3f), pressBack(); }},
      {"common/DailyRewardDialog.xml", [this] { tap("dailyRewardButton"); }},
      {"common/BettingDialog.xml", [this] { tap("buttonPlay"); }},
      // How to play, where no browser takes the page, tells where the page is in a dialog.
      {"common/InfoDialog.xml", [this] {
         stage::setLinkOpener([](const std::string&) { return false; });
         press("menuButton");
         tap("helpMenuButton");
       }}};
  for (const auto& [name, press] : presses) {
    launchOnCopy();
    goHome();
    // Done only once the home screen is up, so the start has passed with whole files and the
    // damage is met when the dialog is opened.
    damage(name, Damage::FlippedByte);
    press();
    run(0.5f);
    EXPECT_THAT(findAll<AppDialog>(), IsEmpty()) << name;
    EXPECT_THAT(log.takeAssertions(), Contains(HasSubstr(name)));
    // A dialog that can't open must not take the game down with it.
    EXPECT_FALSE(stage::director().hasEnded());
  }
}

}  // namespace
