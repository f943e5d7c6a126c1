#pragma once

#include "platform/stage/render/Label.hpp"
#include "platform/stage/widgets/Widget.hpp"

namespace stage {

// A label as a widget. It is as large as its text, or as its text area where it has one.
class Text : public Widget {
public:
  const std::string& getString() const { return label_->getString(); }
  void setString(const std::string& text);

  const TextStyle& getStyle() const { return label_->getStyle(); }
  void setStyle(const TextStyle& style);

  // As `Label::restyle`.
  template <class Field>
  void restyle(Field TextStyle::*field, std::type_identity_t<Field> value) {
    label_->restyle(field, std::move(value));
    contentChanged();
  }

  void setTextColor(Color color) { restyle(&TextStyle::color, color); }

  // Sets the text area.
  void setContentSize(Size size) override { restyle(&TextStyle::area, size); }

  // Whether the text swells while it is pressed.
  bool isTouchScaleChangeEnabled() const { return swellsWhenPressed_; }
  void setTouchScaleChangeEnabled(bool enabled) { swellsWhenPressed_ = enabled; }

protected:
  void initRenderer() override;
  std::optional<Size> getNaturalSize() const override { return label_->getContentSize(); }
  void onPressStateChangedToNormal() override;
  void onPressStateChangedToPressed() override;
  Widget* createCloneInstance() const override { return make<Text>(); }
  void copySpecialProperties(const Widget& model) override;

private:
  Ptr<Label> label_ = make<Label>();
  bool swellsWhenPressed_ = false;
};

}  // namespace stage
