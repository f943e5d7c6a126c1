/*
 * Edits a line of text shown in a label over a background. A tap starts editing by listening to
 * keys, and Enter or Back ends it. Typing and Backspace go through edit, which stores the text,
 * refreshes the label and tells the delegate. Key events are stopped here, so that they do not act
 * elsewhere too.
 */
#include "platform/stage/widgets/EditBox.hpp"

#include "platform/stage/render/Font.hpp"
#include "platform/stage/scene/Director.hpp"

namespace stage {
namespace {

constexpr float TextInset = 5;
constexpr const char* Caret = "|";

}  // namespace

EditBox::EditBox(Size size, Scale9Sprite* background)
    : initialSize_(size), background_(background) {}

void EditBox::initRenderer() {
  background_->setNormalizedPosition(anchor::Center);
  addProtectedChild(background_);
  label_->setAnchorPoint(anchor::Left);
  addProtectedChild(label_);
  setContentSize(initialSize_);
  setTouchEnabled(true);
  setTouchEventListener(getTapAction());
}

void EditBox::adaptRenderers() {
  background_->setContentSize(getContentSize());
  label_->setPosition({TextInset, getContentSize().height / 2});
  // The caret is added to the label alone and never becomes part of text_.
  label_->setString(isEditing() ? text_ + Caret : text_);
}

void EditBox::setText(std::string text) {
  text_ = std::move(text);
  contentChanged();
}

void EditBox::setFont(const std::string& name, float size) {
  label_->restyle(&TextStyle::fontName, name);
  label_->restyle(&TextStyle::fontSize, size);
}

Widget::TouchCallback EditBox::getTapAction() {
  return [this](Widget*, TouchEventType type) {
    if (type == TouchEventType::Ended) beginEditing();
  };
}

void EditBox::beginEditing() {
  if (isEditing()) return;
  keyListener_ = events().listenToKeys(*this, {std::bind_front(&EditBox::onKeyPressed, this),
                                               std::bind_front(&EditBox::onKeyReleased, this),
                                               std::bind_front(&EditBox::onTyped, this)});
  contentChanged();
  if (delegate_) delegate_->editBoxEditingDidBegin(*this);
}

void EditBox::endEditing() {
  if (!isEditing()) return;
  // Listening ends before the delegate is told, so the delegate meets a box that is no longer
  // being edited.
  keyListener_.reset();
  contentChanged();
  if (delegate_) delegate_->editBoxEditingDidEnd(*this);
}

void EditBox::onKeyPressed(Key key, Event& event) {
  event.stopPropagation();
  if (key == Key::Backspace && !text_.empty()) {
    // Steps back over continuation bytes to remove a whole UTF-8 character: in "aé", 3 bytes long,
    // last goes from 2 to 1 and "a" remains.
    std::size_t last = text_.size() - 1;
    while (last > 0 && isContinuationByte(text_[last])) --last;
    edit(text_.substr(0, last));
  } else if (key == Key::Enter) {
    // The delegate hears of the end of editing first, then of the return.
    endEditing();
    if (delegate_) delegate_->editBoxReturn(*this);
  }
}

// Back acts on its release, as everywhere; otherwise the release would go on to close a dialog.
void EditBox::onKeyReleased(Key key, Event& event) {
  event.stopPropagation();
  if (key == Key::Back) endEditing();
}

void EditBox::onTyped(std::string_view typed, Event& event) {
  event.stopPropagation();
  std::string text = text_;
  for (const char byte : typed) {
    // Raises ASCII letters only; the bytes of a multibyte UTF-8 character lie outside this range
    // and pass unchanged.
    const bool raise = inputFlag_ == InputFlag::AllCapitals && byte >= 'a' && byte <= 'z';
    text += raise ? static_cast<char>(byte - 'a' + 'A') : byte;
  }
  // One call for all that was typed, so the delegate is told once even for several characters.
  edit(std::move(text));
}

// For changes by the user; setText on its own does not tell the delegate.
void EditBox::edit(std::string text) {
  setText(std::move(text));
  if (delegate_) delegate_->editBoxTextChanged(*this, text_);
}

}  // namespace stage
