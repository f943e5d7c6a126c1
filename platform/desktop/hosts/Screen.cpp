/*
 * Turns the view's frame into the pixel measures that a phone would give, and boxes of pixels into
 * boxes on the stage. The view is looked up afresh at each call, so the results follow it as it
 * appears or changes.
 */
#include "platform/desktop/hosts/Screen.hpp"

#include <cmath>

#include "platform/bridge/AdsPlugin.hpp"
#include "platform/stage/render/View.hpp"
#include "platform/stage/scene/Director.hpp"

namespace desktop::screen {
namespace {

// One line of small text, whatever the window's size.
constexpr int AutomaticHeightsPerScreen = 20;

stage::Size frameSize() {
  const stage::View* view = stage::director().getView();
  return view ? view->getFrameSize() : stage::Size{};
}

}  // namespace

float density() {
  const stage::View* view = stage::director().getView();
  return view ? view->getDisplayDensity() : 1;
}

int widthInPixels() { return static_cast<int>(frameSize().width); }

int heightInPixels() { return static_cast<int>(frameSize().height); }

int toPixels(int length) {
  // The two special values must be caught before the scaling below, which would treat them as
  // plain lengths.
  if (length == bridge::FullScreenWidth) return widthInPixels();
  // Whole-number division: a frame 720 pixels high gives 36, and one of 719 gives 35.
  if (length == bridge::AutomaticHeight) return heightInPixels() / AutomaticHeightsPerScreen;
  return static_cast<int>(std::lround(static_cast<float>(length) * density()));
}

stage::Rect toPoints(int left, int top, int width, int height) {
  const stage::Size frame = frameSize();
  // An empty frame would mean dividing by zero below.
  if (frame.isEmpty()) return {};
  const auto toStage = [&](int x, int y) {
    // Pixels count down from the top and the stage counts up, hence the flip: y = 180 in a frame
    // 720 high lies 0.75 of the way up.
    return stage::windowSize().at(
        {static_cast<float>(x) / frame.width, 1 - static_cast<float>(y) / frame.height});
  };
  return stage::Rect::between(toStage(left, top), toStage(left + width, top + height));
}

}  // namespace desktop::screen
