/*
 * Plays whatever the director runs, one frame at a time. Input goes straight to the event system,
 * and most helpers then run a frame through `step`, where `beforeFrame` comes ahead of the
 * director. Looking either walks the nodes of the scene and the overlay, or renders and reads
 * pixels.
 */
#include "tests/support/stage/Driver.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "platform/stage/io/File.hpp"
#include "platform/stage/render/Label.hpp"
#include "platform/stage/render/Renderer.hpp"

namespace stage {

void PrintTo(Vec2 point, std::ostream* out) { *out << '(' << point.x << ", " << point.y << ')'; }

void PrintTo(Size size, std::ostream* out) { *out << size.width << " x " << size.height; }

void PrintTo(const Rect& rect, std::ostream* out) {
  *out << testing::PrintToString(rect.size) << " at " << testing::PrintToString(rect.origin);
}

void PrintTo(Color color, std::ostream* out) {
  *out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ')';
}

}  // namespace stage

namespace support {

using namespace stage;

Driver::Driver() {
  // The 1 replaces a value that is already set, while the 0 below keeps it, so the environment can
  // still choose another audio driver or thread count. SDL reads its drivers when it starts, so
  // this must come first.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  // Tests run side by side, so software GL gains nothing from threads of its own.
  setenv("LP_NUM_THREADS", "0", 0);
}

void Driver::step(int frames) {
  for (int i = 0; i < frames; ++i) {
    beforeFrame();
    director().step(frameTime_);
  }
}

// Rounds to whole frames: 0.3 s at 1/60 s a frame is 18 steps, and less than half a frame is none.
void Driver::run(float seconds) { step(static_cast<int>(std::lround(seconds / frameTime_))); }

bool Driver::runUntil(const std::function<bool()>& condition, float atMostSeconds) {
  // The condition is tried before the first frame, so one that already holds costs no time. The
  // limit counts played time, not real time, and so needs a frame time above zero.
  for (float waited = 0; !condition(); waited += frameTime_) {
    if (waited > atMostSeconds) {
      ADD_FAILURE() << "Still waiting after " << atMostSeconds << " s of play";
      return false;
    }
    step();
  }
  return true;
}

void Driver::click(Vec2 point) {
  events().beginTouch(point);
  events().endTouch(point);
}

void Driver::tap(Vec2 point) {
  click(point);
  step();
}

void Driver::tap(const Node* node) {
  if (!node) throw MissingNode({}, "to tap");
  tap(centerOf(*node));
}

// Throws `MissingNode` with the name in it if nothing visible is called that.
void Driver::tap(std::string_view name) { tap(centerOf(*find(name))); }

void Driver::drag(Vec2 from, Vec2 to, int moves) {
  events().beginTouch(from);
  for (int i = 1; i <= moves; ++i) {
    // Even steps that end exactly on `to`: from 0 to 80 in 8 moves they are 10, 20 and so on up to
    // 80. No frame runs between them.
    events().moveTouch(from + (to - from) * static_cast<float>(i) / static_cast<float>(moves));
  }
  events().endTouch(to);
  step();
}

void Driver::pressBack() { pressKey(Key::Back); }

void Driver::pressKey(Key key) {
  events().pressKey(key);
  events().releaseKey(key);
  step();
}

void Driver::type(std::string_view text) {
  events().typeText(text);
  step();
}

std::vector<Node*> Driver::allNodes() {
  std::vector<Node*> nodes;
  const auto collect = [&](Node& node) { nodes.push_back(&node); };
  if (Scene* scene = director().getRunningScene()) scene->forEachInDrawOrder(collect);
  // The overlay comes after the scene, so `find`, which takes the last match, prefers it. With no
  // running scene the overlay is all there is.
  director().getOverlay().forEachInDrawOrder(collect);
  return nodes;
}

Vec2 Driver::centerOf(const Node& node) {
  return node.convertToWorldSpace(node.getContentSize().center());
}

std::vector<std::string> Driver::visibleTexts() {
  std::vector<std::string> texts;
  for (const Label* label : findAll<Label>()) {
    if (!label->getString().empty()) texts.push_back(label->getString());
  }
  return texts;
}

Image Driver::screenshot() {
  // Labels that have changed their scale are sharp again from the second frame.
  director().render();
  director().render();
  return director().getRenderer().readPixels();
}

Color Driver::colorAt(const Image& screenshot, Vec2 point) {
  // One scale, from the heights, serves both axes, and y is turned over because points count from
  // the bottom and rows from the top. With a window 100 high and a picture 200 high, the point
  // (10, 20) becomes column 20, row 200 - 1 - 40 = 159. A y equal to the window's height would
  // give row -1, so points must lie below the top edge.
  const Vec2 pixel = point * static_cast<float>(screenshot.height()) / windowSize().height;
  const std::uint8_t* bytes = screenshot.pixel(static_cast<int>(pixel.x),
                                               screenshot.height() - 1 - static_cast<int>(pixel.y));
  return {bytes[0], bytes[1], bytes[2]};
}

void Driver::saveScreenshot(const std::string& name) {
  const Image image = screenshot();
  if (const char* folder = std::getenv("MORVANTELISK_SCREENSHOTS")) {
    EXPECT_TRUE(writeFileAtomically(std::string(folder) + "/" + name + ".png", image.encodePng()));
  }
}

}  // namespace support
