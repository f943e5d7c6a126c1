#include "app/ResourceCheck.hpp"

#include <set>
#include <string>
#include <vector>

#include "libraries/qv-library/src/Classes/utility/ToString.hpp"
#include "platform/stage/io/FileUtils.hpp"
#include "platform/stage/io/ImageHeader.hpp"
#include "platform/stage/io/PropertyList.hpp"
#include "platform/stage/layout/LayoutFile.hpp"
#include "platform/stage/layout/LayoutReader.hpp"
#include "platform/stage/render/Font.hpp"
#include "platform/stage/render/View.hpp"

namespace morvantelisk {
namespace {

using stage::files;

struct ExpectedLayout {
  const char* name;
  // What the screen that reads it makes of it. Another screen's layout reads as well as its own.
  const char* rootClass;
};

// Every layout of the game, the styles among them, as the build found them.
constexpr ExpectedLayout Layouts[] = {
#include "LayoutRoots.inc"
};

constexpr const char* LanguageCodes[] = {"en", "vi"};

[[noreturn]] void refuse(const std::string& file, const std::string& why) {
  throw stage::StartupError("the game's resource " + file + " is " + why);
}

std::vector<stage::LayoutElement> checkLayouts() {
  std::vector<stage::LayoutElement> layouts;
  for (const auto& [name, rootClass] : Layouts) {
    const std::string file = qv::toString(name, ".xml");
    if (!files().exists(file)) refuse(file, "missing");
    try {
      layouts.push_back(stage::parseLayoutFile(name));
    } catch (const stage::LayoutError&) {
      refuse(file, "damaged");
    }
    if (layouts.back().className != rootClass) refuse(file, "damaged");
  }
  return layouts;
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
// wherever it stood, the last among them, and which one it is, so that one in the place of another
// is told too. Returns the names of their frames.
std::set<std::string> checkSheets() {
  std::set<std::string> frames;
  int count = 1;
  for (int index = 0; index < count; ++index) {
    const std::string sheet = qv::toString("pack-", index, ".plist");
    const std::string picture = qv::toString("pack-", index, ".png");
    if (!files().exists(sheet)) refuse(sheet, "missing");
    const stage::Value description = stage::parsePropertyList(files().read(sheet));
    const stage::ValueMap& named = description["frames"].asMap();
    if (named.empty() || description["sheets"].asInt() < 1 || description["sheet"].isNull() ||
        description["sheet"].asInt() != index) {
      refuse(sheet, "damaged");
    }
    if (index == 0) count = description["sheets"].asInt();
    for (const auto& [name, place] : named) frames.insert(name);
    if (!files().exists(picture)) refuse(picture, "missing");
    if (!stage::readImageHeader(files().read(picture))) refuse(picture, "damaged");
  }
  return frames;
}

// Every picture that a layout or a style takes from the sheets loaded at start is on one of them.
void checkFramesNamed(const stage::LayoutElement& element, const std::set<std::string>& frames) {
  for (const stage::Property& property : element.properties) {
    if (!stage::takesPicture(property.name)) continue;
    const stage::ImageName image = stage::parseImageName(property.text);
    const bool fromTheSheets =
        image.source == stage::ImageSource::SpriteFrame && image.sheet.empty();
    if (fromTheSheets && !image.name.empty() && !frames.contains(image.name)) {
      refuse(image.name, "missing");
    }
  }
  for (const stage::LayoutElement& child : element.children) checkFramesNamed(child, frames);
}

}  // namespace

void checkResources() {
  const std::vector<stage::LayoutElement> layouts = checkLayouts();
  checkStringTables();
  checkFonts();
  const std::set<std::string> frames = checkSheets();
  for (const stage::LayoutElement& layout : layouts) checkFramesNamed(layout, frames);
}

}  // namespace morvantelisk
