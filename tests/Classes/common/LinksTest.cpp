#include "Classes/common/Links.hpp"

#include <sys/stat.h>

#include "Classes/common/dialogs/AppRateDialog.hpp"
#include "Classes/common/dialogs/InfoDialog.hpp"
#include "platform/stage/io/File.hpp"
#include "platform/stage/io/Link.hpp"
#include "tests/support/game/HomeTest.hpp"
#include "tests/support/stage/ScopedEnvironment.hpp"

namespace morvantelisk {
namespace {

using testing::HasSubstr;

struct Pages : support::HomeTest {
  void open(const std::string& address) {
    Links::getInstance().setAddress(Link::Help, address);
    Links::getInstance().open(Link::Help);
  }
};

// The path of a page that was opened by its address.
std::string fileOf(const std::string& address) {
  const std::string scheme = "file://";
  if (!address.starts_with(scheme)) return address;
  return address.substr(scheme.size(), address.find('#') - scheme.size());
}

TEST_F(Pages, TheRulesShipInBothLanguagesAndABrowserCanReadThem) {
  launch();
  Links::getInstance().open(Link::Help);
  ASSERT_THAT(linksOpened, testing::ElementsAre(testing::EndsWith(".html")));
  EXPECT_THAT(stage::readFile(fileOf(linksOpened[0])).value_or(""),
              testing::AllOf(HasSubstr("<article id=\"vi\">"), HasSubstr("<h2>Luật chơi"),
                             HasSubstr("<article id=\"en\""), HasSubstr("<h2>How to play")));
}

// How to play, from the menu at home: at the player's part, or in a dialog that says where it is.
TEST_F(Pages, TheRulesOpenInThePlayersLanguageOrSayWhereTheyAre) {
  launch({.language = Language::English});
  goHome();
  const auto openTheRules = [&] {
    linksOpened.clear();
    press("menuButton");
    tap("helpMenuButton");
    run(0.5f);
  };
  openTheRules();
  ASSERT_THAT(linksOpened, testing::ElementsAre(testing::EndsWith("help.html#en")));
  EXPECT_FALSE(find<InfoDialog>());

  // An opener that starts, and ends saying that it found no browser.
  const support::TemporaryFolder folder;
  const support::ScopedEnvironment path("PATH", folder.path());
  chmod(folder.write("xdg-open", "#!/bin/sh\nexit 3").c_str(), 0700);
  stage::setLinkOpener({});
  // Where the game was built, and below a folder of a long name, as a player may install it: the
  // path breaks across lines rather than shrink the type.
  const std::string deep = folder.write(std::string(100, 'd') + "/rules/help.html", "");
  for (const std::string& page : {std::string(), deep}) {
    SCOPED_TRACE(page);
    if (!page.empty()) Links::getInstance().setAddress(Link::Help, page);
    openTheRules();
    ASSERT_TRUE(runUntil([] { return find<InfoDialog>() != nullptr; }, 5));
    EXPECT_TRUE(shows("info_dialog_no_browser", {Links::getInstance().whereIs(Link::Help)}));
    inspectScreen("no-browser");
    press("leftButton");
  }
}

TEST_F(Pages, ASettingMayNameAFileButOnlyOneThatIsThere) {
  launch();
  const std::string page = dataFolder.write("house rules.html", "");
  for (const std::string& address : {page, page + ".gone", dataFolder.path(), std::string()}) {
    open(address);
  }
  // As an address, whose odd letters are escaped.
  EXPECT_THAT(linksOpened,
              testing::ElementsAre("file://" + dataFolder.path() + "house%20rules.html"));
}

TEST_F(Pages, WithoutAStorePageThereIsNoWayToRate) {
  launch();
  showEmptyScene();
  Links::getInstance().setAddress(Link::StorePage, "");
  AppRateDialog::openNode()->show();
  run(0.7f);
  inspectScreen("rate-without-a-store");
  tapText("app_rate_rate");
  run(0.1f);
  EXPECT_NE(find<AppRateDialog>(), nullptr);
  EXPECT_EQ(qv::get<data::RateAnswer>(), AppRate::NotAsked);
}

}  // namespace
}  // namespace morvantelisk
