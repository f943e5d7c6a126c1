#pragma once

#include "Classes/common/localization/MultilingualText.hpp"
#include "libraries/qv-library/src/Classes/widget/ButtonEx.hpp"

namespace morvantelisk {

// A button whose title is the text of a key, shrunk to fit where one language runs long.
class MultilingualButton : public qv::detail::ButtonEx, public MultilingualText {
public:
  static MultilingualButton* create() { return stage::make<MultilingualButton>(); }

  void setText(const std::string& text) override { setTitleText(text); }
  std::string getText() const override { return getTitleText(); }

  void onNodeLoaded() override;
};

}  // namespace morvantelisk
