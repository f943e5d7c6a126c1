#include "tools/resources/Builder.hpp"

#include <future>
#include <map>
#include <stdexcept>

#include "platform/stage/io/PropertyList.hpp"
#include "tools/resources/Jobs.hpp"
#include "tools/resources/Pictures.hpp"

namespace resources {
namespace {

void buildSounds(Workshop& workshop) {
  const std::vector<Path> sounds = workshop.sources("sounds", ".wav");
  inParallel(sounds.size(), [&](auto i) {
    const std::string name = sounds[i].stem().string() + ".mp3";
    // The encoder pads both ends, and says by how much in a header, by which the music loops
    // without a gap. It leaves that header out when it writes to a pipe or at a low bit rate.
    const auto make = [&](const Path& out) {
      run({"lame", "--quiet", "-b", "160", "--resample", "44.1", sounds[i], out / name});
    };
    const Path folder = workshop.cache.folderFor({"mp3", name, contentsOf(sounds[i])}, make);
    workshop.tree.put(SoundFolder / name, contentsOf(folder / name));
  });
}

void copyLayouts(Workshop& workshop) {
  const Path folder = workshop.assets / "layouts";
  for (const Path& layout : filesBelow(folder, ".xml")) {
    workshop.tree.put(LayoutFolder / layout.lexically_relative(folder), contentsOf(layout));
  }
}

void copyStrings(Workshop& workshop) {
  for (const Path& table : filesBelow(workshop.assets / "strings", ".plist")) {
    const std::string contents = contentsOf(table);
    if (stage::parsePropertyList(contents).empty()) {
      throw std::runtime_error(table.string() + " is no table of strings");
    }
    const std::string language = table.stem().string() + ".lproj";
    workshop.tree.put(GeneralFolder / "configs" / language / "strings.plist", contents);
  }
}

// These are for the player's browser.
void copyPages(Workshop& workshop) {
  for (const Path& page : filesBelow(workshop.assets / "pages")) {
    workshop.tree.putPlain(page.lexically_relative(workshop.assets), contentsOf(page));
  }
}

void copyFonts(Workshop& workshop, const std::vector<Path>& installed) {
  std::map<Path, Path> fonts;
  for (const Path& font : installed) fonts[font.filename()] = font;
  for (const Path& font : filesBelow(workshop.assets / "fonts")) fonts[font.filename()] = font;
  for (const auto& [name, font] : fonts) workshop.tree.put(FontFolder / name, contentsOf(font));
}

}  // namespace

std::size_t build(const BuildOptions& options) {
  if (!is_directory(options.assets)) throw std::runtime_error("No " + options.assets.string());
  Workshop workshop{absolute(options.assets),
                    {absolute(options.cache), options.builderVersion},
                    {options.output, options.key}};

  // Synthesising the music is one long job, best begun at once.
  auto sounds = std::async(std::launch::async, buildSounds, std::ref(workshop));
  const std::vector<Path> pictures = workshop.sources("pictures", ".svg");
  buildSheets(workshop, pictures);
  buildStencils(workshop, pictures);
  buildBackgrounds(workshop);
  copyLayouts(workshop);
  copyStrings(workshop);
  copyPages(workshop);
  copyFonts(workshop, options.fonts);
  sounds.get();

  workshop.tree.removeStale();
  workshop.cache.removeUnused();
  return workshop.tree.changed();
}

}  // namespace resources
