#include "libraries/qv-library/src/Classes/input/BackButtonListener.hpp"

#include "platform/stage/core/Log.hpp"
#include "platform/stage/scene/Director.hpp"

namespace qv::detail {

stage::Subscription listenToBack(stage::Node& node, std::function<void()> onBack) {
  auto onKeyReleased = [&node, onBack = std::move(onBack)](stage::Key key, stage::Event& event) {
    if (key != stage::Key::Back || !node.isRunning()) return;
    onBack();
    event.stopPropagation();
  };
  return stage::events().listenToKeys(node, {.released = std::move(onKeyReleased)});
}

void BackButtonListenerBase::registerListener(stage::Node& node) {
  stage::expect(!listener_, "the Back key is listened to once");
  listener_ = listenToBack(node, [this] { onBackButtonPressed(); });
}

void BackButtonListenerBase::unregisterListener() {
  stage::expect(static_cast<bool>(listener_), "the Back key is being listened to");
  listener_.reset();
}

}  // namespace qv::detail
