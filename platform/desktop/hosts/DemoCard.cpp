#include "platform/desktop/hosts/DemoCard.hpp"

#include <utility>

#include "platform/desktop/hosts/DemoLook.hpp"
#include "platform/stage/render/Shapes.hpp"
#include "platform/stage/scene/Director.hpp"

namespace desktop {
namespace {

constexpr stage::Size SkipButtonSize{110, 30};
constexpr float SkipButtonBottom = 44;
constexpr float ProgressHeight = 5;

}  // namespace

DemoCard::DemoCard(std::string network, FullScreenAd kind, std::function<void(bool)> onEnd)
    : network_(std::move(network)), kind_(kind), onEnd_(std::move(onEnd)) {}

bool DemoCard::init() {
  setName("demoCard");
  setContentSize(stage::windowSize());
  addContents();
  takeInput();
  scheduleUpdate();
  return true;
}

void DemoCard::update(float seconds) {
  elapsed_ += seconds;
  // The bar grows with the time gone by: after 1 of 4 seconds it is a quarter of its full width.
  progress_->setScale(elapsed_ / Seconds, 1);
  // The tolerance lets a sum of frames that rounding leaves a hair short of the full time still
  // count as watched.
  if (elapsed_ + stage::TimeTolerance >= Seconds) end(true);
}

void DemoCard::addContents() {
  const stage::Size size = getContentSize();
  stage::Node* panel = demo::makePanel({{}, size});
  addChild(panel);
  demo::addLine(*panel, "Quảng cáo mẫu · Demo ad", 30, 0.68f);
  demo::addLine(*panel, network_, 16, 0.56f, demo::Rim);
  if (kind_ == FullScreenAd::RewardedVideo) {
    demo::addLine(*panel, "Xem hết để nhận thưởng · Watch to the end for your reward", 14, 0.42f);
  }

  // Centres the button across the card: on one 480 wide, its left edge is at (480 - 110) / 2 =
  // 185.
  const stage::Vec2 corner{(size.width - SkipButtonSize.width) / 2, SkipButtonBottom};
  skipButton_ = demo::makePanel({corner, SkipButtonSize});
  skipButton_->setName("demoSkip");
  demo::addLine(*skipButton_, "Bỏ qua · Skip", 14, 0.5f);
  addChild(skipButton_);

  progress_ = stage::make<stage::ColorLayer>(demo::Rim, stage::Size{size.width, ProgressHeight});
  progress_->setScale(0, 1);
  addChild(progress_);
}

void DemoCard::takeInput() {
  using stage::Event, stage::Key, stage::Touch;

  stage::TouchHandlers touches;
  // Claims a touch wherever it lands, not just on the button, so that it goes no further.
  touches.began = [](const Touch&, Event&) { return stage::TouchClaim::Swallow; };
  touches.ended = [this](const Touch& touch, Event&) {
    // Both ends of the touch must lie on the button, so a finger that slides onto it or off it
    // skips nothing.
    if (skipButton_->containsWorldPoint(touch.startLocation) &&
        skipButton_->containsWorldPoint(touch.location)) {
      end(false);
    }
  };
  touches_ = stage::events().listenToTouches(*this, std::move(touches));

  // Skipping waits for the release, which would otherwise reach the game; and the release of a key
  // that was down before the card came is not meant for it.
  stage::KeyHandlers keys;
  keys.pressed = [this](Key key, Event& event) {
    event.stopPropagation();
    // Remembered so that a release counts as a skip only if its press came to this card.
    if (key == Key::Back) backPressed_ = true;
  };
  keys.released = [this](Key key, Event& event) {
    event.stopPropagation();
    if (key == Key::Back && backPressed_) end(false);
  };
  keys.typed = [](std::string_view, Event& event) { event.stopPropagation(); };
  keys_ = stage::events().listenToKeys(*this, std::move(keys));
}

void DemoCard::end(bool watched) {
  // Leaving the parent may be the end of this object.
  const auto onEnd = std::exchange(onEnd_, nullptr);
  // The callback is already in a local, so nothing below needs a member. The member is now empty,
  // so a second call would report nothing.
  removeFromParent();
  if (onEnd) onEnd(watched);
}

}  // namespace desktop
