/*
 * Runs whole builds on small assets in temporary folders, then reads the output back through the
 * game's own file lookup and decoding. The fixture keeps its folders for the length of a test, so
 * a later build meets the output and cache of the earlier ones. The tests cover what each kind of
 * asset turns into, what a repeated build redoes or deletes, and how broken assets are reported.
 */
#include "tools/resources/Builder.hpp"

#include <gmock/gmock.h>

#include "app/encoding/ResourceEncoding.hpp"
#include "platform/stage/io/Image.hpp"
#include "platform/stage/io/PropertyList.hpp"
#include "tests/support/stage/LogCapture.hpp"
#include "tests/support/stage/TemporaryFolder.hpp"

namespace resources {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// 20 by 10 points of one colour, with `more` drawn on top.
std::string svg(const std::string& colour, const std::string& more = "") {
  // Only single quotes are used, because writeScript puts this text inside a double-quoted Python
  // string.
  return "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='10'>"
         "<rect width='20' height='10' fill='" +
         colour + "'/>" + more + "</svg>";
}

struct Builder : testing::Test {
  // Both installed fonts hold "free", so the contents show whether a font of the assets, which
  // holds something else, has replaced one of them.
  std::size_t build(const std::string& key = "key") {
    return resources::build(
        {.assets = assets.path(),
         .output = output.path(),
         .cache = cache.path(),
         .fonts = {system.write("Free.ttf", "free"), system.write("Own.ttf", "free")},
         .key = key});
  }

  // As the game would read it.
  std::string read(const std::string& name) {
    stage::FileUtils files;
    files.setResourceRoot(output.path());
    files.setEncoding(std::make_shared<morvantelisk::ResourceEncoding>("key"));
    // With these folders searched, a test can ask for "felt.jpg" or "Free.ttf" without saying
    // where the builder puts it.
    for (const char* path : {"Resources-gen", "Resources-gen/scenes", "Resources-gen/fonts",
                             "Resources-main/sound", "Resources-main/iphonehd"}) {
      files.addSearchPath(path);
    }
    return files.read(name);
  }

  // Finds a frame through the sheet's property list and returns the four channels of its top left
  // pixel. A picture of 20 by 10 points must measure 40 by 20 pixels, as the content scale is 2.
  std::vector<int> colourOf(const std::string& name) {
    const stage::Value sheet = stage::parsePropertyList(read("pack-0.plist"));
    const stage::Value& frame = sheet["frames"][name];
    EXPECT_EQ(frame["width"].asInt(), 40);
    EXPECT_EQ(frame["height"].asInt(), 20);
    const stage::Image page = stage::Image::decode(read("pack-0.png")).value();
    const std::uint8_t* pixel = page.pixel(frame["x"].asInt(), frame["y"].asInt());
    return {pixel, pixel + 4};
  }

  // A script that draws in the shared module's colour, and leaves a mark each time it runs.
  void writeScript(const std::string& colour) {
    assets.write("pictures/deck/_style.py", "PICTURE = \"" + svg(colour) + "\"");
    // The text of this script does not depend on the colour. A second call with another colour
    // changes only the module that it imports.
    assets.write("pictures/deck/cards.py",
                 "import sys, _style\n"
                 "open(sys.argv[1] + '/card.svg', 'w').write(_style.PICTURE)\n"
                 "open('" +
                     system.path() + "runs', 'a').write('x')\n");
  }

  support::LogCapture log;
  // `system` stands for what lies outside the assets: the installed fonts, and the file in which
  // scripts leave their marks.
  support::TemporaryFolder assets, output, cache, system;
};

TEST_F(Builder, TheGameFindsEveryKindOfResource) {
  const std::string strings = stage::writePropertyList({{"play", "Chơi"}});
  writeScript("blue");
  assets.write("pictures/logo.svg",
               svg("red", "<g id='lettering'><rect x='5' y='1' width='10' height='2'/></g>"));
  // The comment and the blank line must both be skipped.
  assets.write("stencils.txt", "# name picture runs\n\nletters logo.svg 2\nwhole card.svg 2\n");
  assets.write("backgrounds/felt.svg", svg("green"));
  // The sound is silence: 9000 bytes are 4500 samples of two bytes, about a tenth of a second.
  assets.write("sounds/click.py",
               "import sys, wave\n"
               "with wave.open(sys.argv[1] + '/click.wav', 'w') as out:\n"
               "  out.setparams((1, 2, 44100, 0, 'NONE', ''))\n"
               "  out.writeframes(bytes(9000))\n");
  assets.write("layouts/common/Logo.xml", "<layout/>");
  assets.write("strings/vi.plist", strings);
  assets.write("fonts/Own.ttf", "own");
  build();

  EXPECT_THAT(colourOf("logo.png"), ElementsAre(255, 0, 0, 255));
  EXPECT_THAT(colourOf("card.png"), ElementsAre(0, 0, 255, 255));
  // The marked bar spans 5 to 15 of 20 points across, which is columns 250 to 749 of 1000, and 1
  // to 3 of 10 points down, which is rows 899 to 700 counted from the bottom. Each line gives the
  // first column times 10000 plus the last, then the row: 250 * 10000 + 749 = 2500749.
  EXPECT_EQ(read("stencils/letters.txt"), "2500749 899\n2500749 700\n");
  // The card marks no lettering, so its whole square is traced, from column 0 to 999.
  EXPECT_EQ(read("stencils/whole.txt"), "999 999\n999 0\n");
  EXPECT_THAT(read("felt.jpg"), testing::StartsWith("\xff\xd8"));
  EXPECT_EQ(stage::Image::decode(read("felt.jpg")).value().width(), 40);
  EXPECT_THAT(read("click.mp3").substr(0, 64), HasSubstr("Info")) << "No header for gapless loops";
  EXPECT_EQ(read("common/Logo.xml"), "<layout/>");
  EXPECT_EQ(read("configs/vi.lproj/strings.plist"), strings);
  EXPECT_EQ(read("Free.ttf"), "free");
  EXPECT_EQ(read("Own.ttf"), "own");
  // On disk each file begins with this byte and not with its own first one, which for the layout
  // would be '<'.
  for (const std::string& file : output.list())
    EXPECT_EQ(contentsOf(output.path() + file)[0], '\xff');
}

// Each build says how many files of the output it wrote or deleted, so that one with nothing to do
// can keep quiet.
TEST_F(Builder, RedoesOnlyWhatChangedAndRemovesWhatIsStale) {
  writeScript("blue");
  const Path layout = assets.write("layouts/Old.xml", "<layout/>");
  const std::size_t written = build();
  // The output was empty before, so every file in it counts as written.
  EXPECT_EQ(written, output.list().size());
  const std::size_t cached = cache.list().size();
  EXPECT_EQ(build(), 0);

  remove(layout);
  // The one change is the deletion of the layout's copy.
  EXPECT_EQ(build(), 1);
  // One mark after three builds shows that the script ran in the first alone.
  EXPECT_EQ(contentsOf(system.path() + "runs"), "x");
  EXPECT_EQ(read("Old.xml"), "");

  // Only the imported module changes here, so the script must also run again when a file beside it
  // does.
  writeScript("red");
  EXPECT_GT(build(), 0);
  EXPECT_THAT(colourOf("card.png"), ElementsAre(255, 0, 0, 255));
  // The entries for the red card have taken the place of those for the blue one, which were
  // deleted as unused.
  EXPECT_EQ(cache.list().size(), cached);

  build("");
  EXPECT_THAT(
      output.list(),
      ElementsAre("Resources-gen/fonts/Free.ttf", "Resources-gen/fonts/Own.ttf",
                  "Resources-main/iphonehd/pack-0.plist", "Resources-main/iphonehd/pack-0.png"));
}

TEST_F(Builder, ABrokenAssetFailsEveryBuildAndIsNamed) {
  assets.write("pictures/logo.svg", svg("red"));
  // Each case pairs a broken file with the text that the error must contain. The twin is a valid
  // picture, but shares its name with one in another folder.
  const struct {
    std::string file, contents, named;
  } cases[] = {
      {"pictures/broken.svg", "<svg", "broken.svg"},
      {"pictures/twin/logo.svg", svg("blue"), "logo.svg"},
      {"sounds/broken.py", "raise SystemExit(1)", "broken.py"},
      {"strings/en.plist", "<plist><dict>", "en.plist"},
      {"stencils.txt", "logo absent.svg 10", "absent.svg"},
      {"stencils.txt", "logo logo.svg many", "many"},
  };
  for (const auto& broken : cases) {
    const Path file = assets.write(broken.file, broken.contents);
    // The second attempt meets whatever the first has left in the cache, and must not take it for
    // a finished result.
    for (int attempt = 0; attempt < 2; ++attempt) {
      EXPECT_THAT([&] { build(); }, ThrowsMessage<std::runtime_error>(HasSubstr(broken.named)));
    }
    // Without this, the next case could fail because of this file and not its own.
    remove(file);
  }
}

}  // namespace
}  // namespace resources
