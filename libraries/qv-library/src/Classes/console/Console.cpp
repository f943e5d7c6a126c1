/*
 * A bar with an edit box that can be dragged about and runs each line entered in it. The delegate
 * hands the text to process(), which offers its words to the command pools in the order they were
 * added, until one accepts. Tap and drag share the same touches, so the box's tap listener is set
 * at each touch and taken away once it becomes a drag.
 */
#include "libraries/qv-library/src/Classes/console/Console.hpp"

#include <sstream>

#include "libraries/qv-library/src/Classes/dialog/DialogComponent.hpp"
#include "platform/stage/render/Shapes.hpp"
#include "platform/stage/scene/Director.hpp"

namespace qv {
namespace {

using namespace stage;

constexpr float Height = 50;
// A move whose square reaches this is a drag, and no longer a tap on the edit box.
constexpr float DragSquared = 10;

}  // namespace

void detail::ConsoleDelegate::editBoxReturn(EditBox& box) {
  const Ptr<Console> alive = &console_;  // a command may remove it
  console_.process(box.getText());
  box.setText("");
}

bool Console::init() {
  if (!Widget::init()) return false;
  setTouchEnabled(true);
  setContentSize({windowSize().width, Height});
  addChild(make<ColorLayer>(colors::Black.withAlpha(100), getContentSize()));

  editBox_ = make<EditBox>(getContentSize(), make<Scale9Sprite>());
  // Lets the touches on the box reach the console as well, which needs them to be dragged.
  editBox_->setSwallowTouches(false);
  editBox_->setAnchorPoint(anchor::Top);
  editBox_->setNormalizedPosition(anchor::Top);
  editBox_->setInputFlag(EditBox::InputFlag::AllCapitals);
  editBox_->setFont("Arial", 20);
  editBox_->setFontColor({200, 200, 200});
  editBox_->setDelegate(&delegate_);
  editBox_->addComponent(dialog::DialogComponent::create());
  addChild(editBox_);

  addComponent(dialog::DialogComponent::create());
  return true;
}

Console* Console::addCommandPool(std::unique_ptr<detail::CommandPoolBase> pool) {
  commandPools_.push_back(std::move(pool));
  return this;
}

void Console::process(const std::string& line) const {
  Words words;
  std::istringstream stream(line);
  for (std::string word; stream >> word;) {
    for (char& letter : word) {
      // Patterns are matched in upper case. Only a to z change, and arguments are raised along
      // with the command's own words.
      if (letter >= 'a' && letter <= 'z') letter -= 'a' - 'A';
    }
    words.push_back(word);
  }
  for (const auto& pool : commandPools_) {
    // A line that no pool accepts is dropped silently.
    if (pool->process(words)) return;
  }
}

bool Console::onTouchBegan(const Touch& touch, Event& event) {
  // Brings back the listener that an earlier drag has removed.
  editBox_->setTouchEventListener(editBox_->getTapAction());
  return Widget::onTouchBegan(touch, event);
}

void Console::onTouchMoved(const Touch& touch, Event& event) {
  Widget::onTouchMoved(touch, event);
  setPosition(getPosition() + touch.getDelta());
  // Judged on the delta of one event: (3, 1) gives 10 and is a drag, (3, 0) gives 9 and is not.
  if (touch.getDelta().lengthSquared() >= DragSquared) editBox_->setTouchEventListener({});
}

}  // namespace qv
