#pragma once

#include "Classes/common/localization/MultilingualText.hpp"
#include "platform/stage/widgets/Text.hpp"

namespace morvantelisk {

// A text widget that shows the text of a key.
class MultilingualLabel : public stage::Text, public MultilingualText {
public:
  static MultilingualLabel* create() { return stage::make<MultilingualLabel>(); }

  void setText(const std::string& text) override { setString(text); }
  std::string getText() const override { return getString(); }
};

}  // namespace morvantelisk
