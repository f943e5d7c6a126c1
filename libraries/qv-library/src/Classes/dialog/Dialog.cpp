#include "libraries/qv-library/src/Classes/dialog/Dialog.hpp"

#include <algorithm>
#include <limits>

#include "libraries/qv-library/src/Classes/action/Builders.hpp"
#include "libraries/qv-library/src/Classes/dialog/DialogManager.hpp"
#include "platform/stage/scene/Director.hpp"

namespace qv::dialog {

using namespace stage;

bool Dialog::init() {
  if (!Widget::init()) return false;
  runner_ = make<Node>();
  runner_->setVisible(false);
  addProtectedChild(runner_);
  setClickListener([this](Widget*) { onClickedOutside(); });
  return true;
}

void Dialog::show(unsigned level) {
  const Ptr<Dialog> alive = this;
  if (!getContainer()) {
    auto* container = make<Node>();
    container->setContentSize(windowSize());
    container->addChild(this);
  }
  // An open dialog keeps its depth, by which it will be popped.
  if (!isRunning()) level_ = level;
  DialogManager::getInstance().pushDialog(this, level);
  fit();
}

void Dialog::hide() { DialogManager::getInstance().popDialog(this); }

void Dialog::fit() {
  if (getContentSize().isEmpty()) return;
  const float x = windowSize().width / getContentSize().width;
  const float y = windowSize().height / getContentSize().height;
  float least = std::min(x, y);
  float most = std::max(x, y);
  for (const float factor : {fitToWindow ? fitFactor : 0, customFitFactor}) {
    if (factor <= 0 || most < factor) continue;
    least = most = least * factor;
    setScale(least);
  }
}

// A node in front of all that the dialog holds takes the input away from it. A dialog that opens
// over this one lies further in front.
void Dialog::setTakesInput(bool takes) {
  if (takes == !shield_) return;
  if (takes) return std::exchange(shield_, nullptr)->removeFromParent();

  events().cancelTouch();
  shield_ = make<Node>();
  addChild(shield_, std::numeric_limits<int>::max());
  shieldFromTouches_ = events().listenToTouches(
      *shield_, {.began = [](const Touch&, Event&) { return TouchClaim::Swallow; }});
  shieldFromKeys_ = events().listenToKeys(
      *shield_, {.released = [](Key, Event& event) { event.stopPropagation(); }});
}

void Dialog::onClickedOutside() {
  if (active_) hide();
}

void Dialog::runTransitions(const Transitions& transitions, std::function<void()> then) {
  auto* sequence = qv::Sequence::create();
  for (const auto& transition : transitions) sequence->then(actions::targeted(this, transition));
  runner_->stopAllActions();
  runner_->runAction(sequence->then(std::move(then)));
}

Dialog* Dialog::addCallback(Callbacks& list, Callback callback, int priority) {
  const auto place = std::ranges::upper_bound(list, priority, {}, &Callbacks::value_type::first);
  list.emplace(place, priority, std::move(callback));
  return this;
}

// A callback may add or remove callbacks, so this goes through a copy.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void Dialog::invokeCallbacks(Callbacks list) {
  const Ptr<Dialog> alive = this;
  for (const auto& [priority, callback] : list) callback(this);
}

Dialog* Dialog::addDialogWillShowCallback(Callback callback, int priority) {
  return addCallback(willShow_, std::move(callback), priority);
}

Dialog* Dialog::addDialogDidShowCallback(Callback callback, int priority) {
  return addCallback(didShow_, std::move(callback), priority);
}

Dialog* Dialog::addDialogWillHideCallback(Callback callback, int priority) {
  return addCallback(willHide_, std::move(callback), priority);
}

Dialog* Dialog::addDialogDidHideCallback(Callback callback, int priority) {
  return addCallback(didHide_, std::move(callback), priority);
}

Dialog* Dialog::addShowingTransition(Action* transition) {
  showingTransitions_.emplace_back(transition);
  return this;
}

Dialog* Dialog::addHidingTransition(Action* transition) {
  hidingTransitions_.emplace_back(transition);
  return this;
}

}  // namespace qv::dialog
