#pragma once

#include <string>

#include "platform/stage/render/TextLayout.hpp"
#include "platform/stage/render/Texture.hpp"
#include "platform/stage/scene/Node.hpp"

namespace stage {

// A text, anchored at its centre; its box follows from the text and its style.
//
// It is rasterised for the very size at which it appears in the window, and again only when it
// changes or has come to rest at another size.
class Label : public Node {
public:
  explicit Label(std::string text = {}, TextStyle style = {});

  const std::string& getString() const { return text_; }
  void setString(const std::string& text);

  const TextStyle& getStyle() const { return style_; }
  void setStyle(const TextStyle& style);

  // Changes one thing of the style, as in `restyle(&TextStyle::fontSize, 20)`.
  template <class Field>
  void restyle(Field TextStyle::*field, std::type_identity_t<Field> value) {
    TextStyle style = style_;
    style.*field = std::move(value);
    setStyle(style);
  }

  const TextLayout& getLayout() const { return layout_; }

protected:
  void draw(Renderer& renderer, const DrawState& state) override;

private:
  void layOut();

  std::string text_;
  TextStyle style_;
  TextLayout layout_;

  Ptr<Texture> texture_;
  Rect place_;
  float rasterDensity_ = 0;
  float lastDensity_ = 0;
};

}  // namespace stage
