#include "app/ResourceCheck.hpp"

#include <array>
#include <string>

#include "libraries/qv-library/src/Classes/utility/ToString.hpp"
#include "platform/stage/io/FileUtils.hpp"
#include "platform/stage/io/ImageHeader.hpp"
#include "platform/stage/io/PropertyList.hpp"
#include "platform/stage/layout/LayoutFile.hpp"
#include "platform/stage/render/Font.hpp"
#include "platform/stage/render/View.hpp"

namespace morvantelisk {
namespace {

using stage::files;

// Every layout that the screens read, and the styles that they share.
constexpr std::array Layouts{"Styles",
                             "common/AppRateDialog",
                             "common/BettingDialog",
                             "common/DailyRewardDialog",
                             "common/ExitDialog",
                             "common/ExpandedMenu",
                             "common/InfoDialog",
                             "common/LogoMRVK",
                             "common/MoneyDialog",
                             "common/MoreGamesDialog",
                             "common/MoreGamesNode",
                             "common/NotifyDialog",
                             "common/PromoteDialog",
                             "common/PromotionButton",
                             "common/WaitingSprite",
                             "debug-scene/EditorDialog",
                             "debug-scene/PlayerInfo",
                             "game-scene-mrvk/Avatar",
                             "game-scene-mrvk/BottomPlayer",
                             "game-scene-mrvk/ControlPanel",
                             "game-scene-mrvk/FinishingAnimation",
                             "game-scene-mrvk/GameScene",
                             "game-scene-mrvk/LeftPlayer",
                             "game-scene-mrvk/RankingBoard",
                             "game-scene-mrvk/RankingRow",
                             "game-scene-mrvk/RightPlayer",
                             "game-scene-mrvk/TopPlayer",
                             "game-scene-mrvk/UserPlayer",
                             "home-scene/HomeScene",
                             "home-scene/layers/CrossPromotionLayer",
                             "home-scene/layers/StatisticsDialog",
                             "settings-dialog/SettingsDialog",
                             "shop-dialog/CardStyleItem"};

constexpr std::array LanguageCodes{"en", "vi"};

[[noreturn]] void refuse(const std::string& file, const std::string& why) {
  throw stage::StartupError("the game's resource " + file + " is " + why);
}

void checkLayouts() {
  for (const std::string name : Layouts) {
    if (!files().exists(name + ".xml")) refuse(name + ".xml", "missing");
    try {
      stage::parseLayoutFile(name);
    } catch (const stage::LayoutError&) {
      refuse(name + ".xml", "damaged");
    }
  }
}

void checkStringTables() {
  for (const std::string code : LanguageCodes) {
    const std::string table = "configs/" + code + ".lproj/strings.plist";
    if (!files().exists(table)) refuse(table, "missing");
    if (stage::parsePropertyList(files().read(table)).empty()) refuse(table, "damaged");
  }
}

void checkFonts() {
  for (const std::string& font : stage::Font::builtInFiles()) {
    if (!files().exists(font)) refuse(font, "missing");
    if (!stage::Font::named(font).isUsable()) refuse(font, "damaged");
  }
}

// The sheets are numbered from 0, and each says how many there are, so that a lost one is told
// wherever it stood, the last among them.
void checkSheets() {
  int count = 1;
  for (int index = 0; index < count; ++index) {
    const std::string sheet = qv::toString("pack-", index, ".plist");
    const std::string picture = qv::toString("pack-", index, ".png");
    if (!files().exists(sheet)) refuse(sheet, "missing");
    const stage::Value description = stage::parsePropertyList(files().read(sheet));
    if (description["frames"].asMap().empty() || description["sheets"].asInt() < 1) {
      refuse(sheet, "damaged");
    }
    if (index == 0) count = description["sheets"].asInt();
    if (!files().exists(picture)) refuse(picture, "missing");
    if (!stage::readImageHeader(files().read(picture))) refuse(picture, "damaged");
  }
}

}  // namespace

void checkResources() {
  checkLayouts();
  checkStringTables();
  checkFonts();
  checkSheets();
}

}  // namespace morvantelisk
