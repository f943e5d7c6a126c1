#include "Classes/common/Links.hpp"

#include <sys/stat.h>

#include "Classes/common/dialogs/AppRateDialog.hpp"
#include "Classes/common/dialogs/InfoDialog.hpp"
#include "Classes/common/dialogs/PromoteDialog.hpp"
#include "Classes/interfaces/home-scene/layer/NotifyDialog.hpp"
#include "platform/stage/io/File.hpp"
#include "platform/stage/io/Link.hpp"
#include "tests/support/game/HomeTest.hpp"
#include "tests/support/stage/Children.hpp"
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
    ASSERT_TRUE(support::awaitAnEndedChild()) << "The opener is still running";
    ASSERT_TRUE(runUntil([] { return find<InfoDialog>() != nullptr; }));
    EXPECT_TRUE(shows("info_dialog_no_browser", {Links::getInstance().whereIs(Link::Help)}));
    inspectScreen("no-browser");
    press("leftButton");
  }
}

// Every other link, be it the build's or the feed's, says the same with its address.
TEST_F(Pages, ALinkThatNoBrowserOpensSaysWhereItLeads) {
  launch({.language = Language::English});
  goHome();
  const std::string fans = "https://example.org/fans";
  Links::getInstance().setAddress(Link::FanPage, fans);
  stage::setLinkOpener([](const std::string&) { return false; });
  const auto saysWhere = [&](const std::string& address) {
    run(0.5f);
    const bool told = shows("info_dialog_no_browser_page", {address});
    if (find<InfoDialog>()) {
      inspectScreen("no-browser-for-a-page");
      tapText("info_dialog_ok");
      run(0.3f);
    }
    return told;
  };

  press("menuButton");
  ASSERT_TRUE(find("fanPageMenuButton"));
  tap("fanPageMenuButton");
  EXPECT_TRUE(saysWhere(fans));

  const std::string promoted = "https://example.org/promoted";
  PromoteDialog::openNode(promoted, {})->show();
  run(0.5f);
  ASSERT_TRUE(find("downloadButton"));
  tap("downloadButton");
  EXPECT_TRUE(saysWhere(promoted));

  const std::string cup = "https://example.org/cup";
  NotifyDialog* notice = NotifyDialog::openNode();
  ASSERT_TRUE(notice);
  notice->setUrl(cup);
  notice->setDescrition("Cup");
  notice->show();
  run(0.5f);
  tapText("notify_try");
  EXPECT_TRUE(saysWhere(cup));
  EXPECT_FALSE(find<NotifyDialog>());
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
