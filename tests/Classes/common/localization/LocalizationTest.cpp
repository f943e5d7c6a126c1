/*
 * Checks the game's own string tables, then LanguageSwitcher and its widgets against small tables
 * written by the fixture. The switcher loads and saves the chosen language through the data
 * callbacks, which here end in storedLanguage. Widgets hold a key and their arguments and show the
 * text anew when the language changes.
 */
#include "Classes/common/AppNodeLoader.hpp"
#include "Classes/common/localization/LanguageSwitcher.hpp"
#include "Classes/common/localization/MultilingualButton.hpp"
#include "Classes/common/localization/MultilingualLabel.hpp"
#include "platform/stage/io/FileUtils.hpp"
#include "platform/stage/io/PropertyList.hpp"
#include "tests/support/game/GameTest.hpp"
#include "tests/support/stage/StageTest.hpp"

namespace {

using namespace morvantelisk;
using testing::ElementsAre;
using testing::HasSubstr;
using StringTables = support::GameTest;

TEST_F(StringTables, BothHaveTheSameKeysWithTheSameNumberOfArguments) {
  launch();
  const auto argumentCounts = [](const std::string& code, Language language) {
    std::map<std::string, long> counts;
    const std::string file = stage::files().read("configs/" + code + ".lproj/strings.plist");
    for (const auto& [key, value] : stage::parsePropertyList(file)) {
      const std::vector<std::string> marks(10, "\t");
      // Each placeholder is filled with a tab, so counting tabs counts placeholders, up to the ten
      // marks supplied.
      counts[key] =
          std::ranges::count(LanguageSwitcher::getInstance().getText(language, key, marks), '\t');
    }
    return counts;
  };
  const auto english = argumentCounts("en", Language::English);
  // A known count of one shows that the counting works, since two tables of zeros would also be
  // equal.
  EXPECT_EQ(english.at("info_dialog_abort_game"), 1);
  EXPECT_THAT(argumentCounts("vi", Language::Vietnamese), testing::ContainerEq(english));
}

class Localization : public support::StageTest {
protected:
  Localization() {
    store.setCallback(qv::DataHandler::SaveCallback(
        [this](unsigned, auto&, const std::string& value) { storedLanguage = value; }));
    store.setCallback(qv::DataHandler::LoadCallback([this](unsigned, auto&, std::string& value) {
      value = storedLanguage;
      return true;
    }));
    resources.write(
        "configs/en.lproj/strings.plist",
        stage::writePropertyList(
            {{"won", "Won % of %"}, {"sure", "100%% sure%"}, {"dozen", 12}, {"play", "PLAY"}}));
    resources.write("configs/vi.lproj/strings.plist",
                    stage::writePropertyList({{"won", "Thắng %/%"}, {"play", "CHƠI VÁN MỚI"}}));
    // Comes last, when the callbacks and both tables are in place for it to read.
    switcher.initialize();
  }

  stage::Node* read(const std::string& xml) {
    resources.write("Screen.xml", xml);
    return qv::readLayout<stage::Node>("Screen", commonLoaders());
  }

  // Begins as Vietnamese, "0"; declared before store, it also outlives the callbacks that write to
  // it.
  std::string storedLanguage = "0";
  qv::DataHandler store{0};
  LanguageSwitcher& switcher = LanguageSwitcher::getInstance();
};

TEST_F(Localization, ArgumentsTakeThePlacesOfLonePercentSigns) {
  // A doubled percent sign becomes a plain one and takes no argument. Inserted text is not
  // searched again, so "5%" keeps its sign; a spare argument is ignored, and a missing one leaves
  // a gap and logs an assertion.
  const struct {
    const char* key;
    std::vector<std::string> arguments;
    const char* text;
    std::size_t assertions;
  } cases[] = {
      {"won", {"3", "5%", "spare"}, "Won 3 of 5%", 0},
      {"won", {"3"}, "Won 3 of ", 1},
      {"sure", {"!"}, "100% sure!", 0},
      {"dozen", {}, "12", 0},
      {"absent", {}, "{null}", 1},
      {LanguageSwitcher::NullKey, {"3"}, "null", 0},
  };
  for (const auto& [key, arguments, text, assertions] : cases) {
    EXPECT_EQ(switcher.getText(Language::English, key, arguments), text);
    EXPECT_EQ(log.takeAssertions().size(), assertions) << text;
  }
  // English has this key, but its text does not stand in for the Vietnamese one.
  EXPECT_EQ(switcher.getText(Language::Vietnamese, "dozen"), "{null}");
  EXPECT_THAT(log.takeAssertions(), ElementsAre(HasSubstr("LanguageSwitcher getText")));
}

TEST_F(Localization, WidgetsFollowTheLanguageByThemselves) {
  scene().addChild(read(R"(<Node>
      <MultilingualLabel custom.multilingual_key="won" custom.other="ignored"/>
      <MultilingualButton size="60, 20" titleFontSize="16" custom.multilingual_key="play"/>
    </Node>)"));
  EXPECT_THAT(visibleTexts(), ElementsAre("Thắng /", "CHƠI VÁN MỚI"));
  EXPECT_LE(find<MultilingualButton>()->getTitleLabel().getLayout().extent.size.height, 20);

  // The arguments are given while Vietnamese is shown and must survive the switch to English.
  find<MultilingualLabel>()->setFormat({"3", "5"});
  add<MultilingualLabel>()->removeFromParent();
  step();  // the label is gone, and must not be told
  switcher.changeLanguage(Language::English);
  // Made after the change, this label must pick up the current language on its own.
  add<MultilingualLabel>()->setKey("play");
  EXPECT_THAT(visibleTexts(), ElementsAre("Won 3 of 5", "PLAY", "PLAY"));
  EXPECT_EQ(storedLanguage, "1");
}

TEST_F(Localization, ALayoutWidgetWithoutAKeyIsReported) {
  scene().addChild(read("<MultilingualLabel string='as written'/>"));
  EXPECT_THAT(visibleTexts(), ElementsAre("as written"));
  EXPECT_THAT(log.takeAssertions(), ElementsAre(HasSubstr("onNodeLoaded")));
}

}  // namespace
