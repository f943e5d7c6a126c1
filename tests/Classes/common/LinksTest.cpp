#include "Classes/common/Links.hpp"

#include "Classes/common/dialogs/AppRateDialog.hpp"
#include "platform/stage/io/File.hpp"
#include "tests/support/game/GameTest.hpp"

namespace morvantelisk {
namespace {

using testing::HasSubstr;

struct Pages : support::GameTest {
  void open(const std::string& address) {
    Links::getInstance().setAddress(Link::Help, address);
    Links::getInstance().open(Link::Help);
  }
};

TEST_F(Pages, TheRulesShipInBothLanguagesAndABrowserCanReadThem) {
  launch();
  Links::getInstance().open(Link::Help);
  ASSERT_THAT(linksOpened, testing::ElementsAre(testing::EndsWith(".html")));
  EXPECT_THAT(stage::readFile(linksOpened[0]).value_or(""),
              testing::AllOf(HasSubstr("<h2>Luật chơi"), HasSubstr("<h2>How to play")));
}

TEST_F(Pages, ASettingMayNameAFileButOnlyOneThatIsThere) {
  launch();
  const std::string page = dataFolder.write("house rules.html", "");
  for (const std::string& address : {page, page + ".gone", dataFolder.path(), std::string()}) {
    open(address);
  }
  EXPECT_THAT(linksOpened, testing::ElementsAre(page));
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
