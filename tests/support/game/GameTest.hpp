#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "BuildSettings.hpp"
#include "Classes/components/DataIds.hpp"
#include "app/AppDelegate.hpp"
#include "engine/thirteen/Rehearsal.hpp"
#include "tests/support/stage/Driver.hpp"
#include "tests/support/stage/LogCapture.hpp"
#include "tests/support/stage/TemporaryFolder.hpp"

namespace support {

// Window widths at a height of 640 pixels.
enum Shape { ThreeByTwo = 960, SixteenByNine = 1136, TwentyOneByNine = 1494 };

struct Launch {
  Shape shape = SixteenByNine;
  bool demoAds = false;
  std::string feedUrl;
  // Written to the store as soon as the game is up.
  std::optional<long long> money;
  std::optional<morvantelisk::Language> language;
  // The version that the platform reports, which the feed's offers of updates are compared with.
  std::string version = morvantelisk::settings::VersionName;
  // Runs after the desktop's hosts are registered and before the game starts: to replace one.
  std::function<void()> beforeStart;
};

// The real game with its real resources, on a data folder of its own. Its clock follows the frames,
// its chance is seeded, and a failed assertion fails the test.
class GameTest : public testing::Test, public Driver {
protected:
  GameTest();
  ~GameTest() override;

  // Starts the game, which shows its launch scene. One that is running is quit first; the data
  // folder and the clock go on.
  void launch(const Launch& how = {});
  void quit();

  // Replaces whatever is on by a scene of bare felt.
  void showEmptyScene();

  void advanceClock(long long seconds) { clockOffset_ += static_cast<double>(seconds); }

  // ---- Texts, by their keys and in the present language

  static std::string text(const std::string& key, const std::vector<std::string>& arguments = {});
  static bool shows(const std::string& key, const std::vector<std::string>& arguments = {});
  void tapText(const std::string& key);

  static long long money(unsigned seat = morvantelisk::UserSeat);

  // What may not be covered in part by another thing on screen.
  enum class Guard {
    Everything,
    // At the table a dialog leaves the felt and the seats in sight, and covers what it must of
    // them; a button below must still not peek out from under it.
    Buttons,
  };

  // Draws the screen, saves it as `saveScreenshot` does, and checks what a player would frown at:
  // a text that is missing, tiny or cut off, lettering in a picture that is tiny, a button that is
  // too small or outside the window, and a text, a button or a card's corner that another thing
  // covers in part. With `top`, only the nodes below it are checked.
  static void inspectScreen(const std::string& name, stage::Node* top = nullptr,
                            Guard guard = Guard::Everything);

  // Calls `visit` with a name for the occasion, on a fresh launch in each language and shape.
  void inEveryLanguageAndShape(const std::function<void(const std::string& occasion)>& visit,
                               Launch how = {});

  void beforeFrame() override;

  LogCapture log;
  TemporaryFolder dataFolder;
  engine_mrvk::thirteen::Rehearsal rehearsal;
  morvantelisk::AppDelegate app;
  std::vector<std::string> effectsPlayed;
  std::vector<std::string> linksOpened;

private:
  std::optional<stage::Director> director_;
  double clockOffset_ = 0;
};

}  // namespace support
