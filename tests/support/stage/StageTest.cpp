/*
 * Gives tests a running stage to begin from, and plain one-colour images and sprite frames, so
 * that they need no picture files.
 */
#include "tests/support/stage/StageTest.hpp"

#include <cstring>
#include <filesystem>

#include "platform/stage/io/FileUtils.hpp"
#include "platform/stage/render/View.hpp"

namespace support {

using namespace stage;

Image plainImage(int width, int height, Color color) {
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    // The colour is copied as raw bytes, so its layout must match that of a pixel.
    for (int x = 0; x < width; ++x) std::memcpy(image.pixel(x, y), &color, sizeof color);
  }
  return image;
}

StageTest::StageTest() {
  files().setResourceRoot(resources.path());
  // Each path leads to a font file, while the search goes by folder, so the parent folder is
  // added.
  for (const std::filesystem::path font : {MORVANTELISK_FONT, MORVANTELISK_FALLBACK_FONT}) {
    files().addSearchPath(font.parent_path());
  }
  director().setView(std::make_unique<View>(ViewOptions{.width = 480, .height = 320}));
  director().replaceScene(make<Scene>());
  step();
}

void StageTest::addFrame(const std::string& name, Color color, int width, int height) {
  spriteFrames().add(SpriteFrame::covering(make<Texture>(plainImage(width, height, color)), name));
}

}  // namespace support
