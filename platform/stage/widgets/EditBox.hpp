#pragma once

#include "platform/stage/render/Label.hpp"
#include "platform/stage/render/Sprite.hpp"
#include "platform/stage/widgets/Widget.hpp"

namespace stage {

class EditBox;

class EditBoxDelegate {
public:
  virtual ~EditBoxDelegate() = default;

  virtual void editBoxEditingDidBegin(EditBox&) {}
  virtual void editBoxEditingDidEnd(EditBox&) {}
  virtual void editBoxTextChanged(EditBox&, const std::string& /*text*/) {}
  virtual void editBoxReturn(EditBox& box) = 0;
};

// One line of typed text. A tap starts the editing, during which the box takes every key; Enter
// ends it and tells the delegate, Back only ends it.
class EditBox : public Widget {
public:
  enum class InputFlag { AsTyped, AllCapitals };

  EditBox(Size size, Scale9Sprite* background);

  const std::string& getText() const { return text_; }
  void setText(std::string text);

  void setFont(const std::string& name, float size);
  void setFontColor(Color color) { label_->restyle(&TextStyle::color, color); }
  void setInputFlag(InputFlag flag) { inputFlag_ = flag; }
  // Not owned.
  void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }

  // The touch-event listener that a box starts with, which begins the editing when a tap ends.
  TouchCallback getTapAction();

  bool isEditing() const { return static_cast<bool>(keyListener_); }
  void beginEditing();
  void endEditing();

protected:
  void initRenderer() override;
  void adaptRenderers() override;

private:
  void onKeyPressed(Key key, Event& event);
  void onKeyReleased(Key key, Event& event);
  void onTyped(std::string_view typed, Event& event);
  void edit(std::string text);

  Size initialSize_;
  Ptr<Scale9Sprite> background_;
  Ptr<Label> label_ = make<Label>();
  std::string text_;
  InputFlag inputFlag_ = InputFlag::AsTyped;
  EditBoxDelegate* delegate_ = nullptr;
  Subscription keyListener_;
};

}  // namespace stage
