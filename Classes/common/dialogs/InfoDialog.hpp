#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "Classes/common/dialogs/AppDialog.hpp"

namespace qv::detail {
class ButtonEx;
}

namespace morvantelisk {

class MultilingualDelegate;
class MultilingualLabel;

// A message with up to two buttons. It is opened, filled, and then shown.
class InfoDialog : public ClosableDialog {
public:
  static InfoDialog* openNode();
  static InfoDialog* create() { return stage::make<InfoDialog>(); }

  bool init() override;

  InfoDialog* setContent(const std::string& key, std::vector<std::string> arguments = {});

  // From left to right; a third throws `std::out_of_range`. An action must hide the dialog itself,
  // if it wants that; without one, the button does just that.
  InfoDialog* addButton(const std::string& titleKey, std::function<void()> action = {});

private:
  struct Choice {
    qv::detail::ButtonEx* button = nullptr;
    MultilingualLabel* title = nullptr;
    std::function<void()> action;
  };

  void declareBindings(qv::LayoutBindings& bind) override;
  void placeButtons();
  void onButtonPressed(unsigned index);

  MultilingualDelegate* descriptionLabel_ = nullptr;
  std::array<Choice, 2> choices_;
  unsigned buttonCount_ = 0;
};

}  // namespace morvantelisk
