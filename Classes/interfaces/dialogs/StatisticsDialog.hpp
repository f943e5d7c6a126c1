#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Classes/common/dialogs/AppDialog.hpp"

namespace stage {
class Text;
}

namespace morvantelisk {

// The user's four counters, as they stand when the dialog enters the scene.
class StatisticsDialog : public ClosableDialog {
public:
  static StatisticsDialog* openNode();
  static StatisticsDialog* create() { return stage::make<StatisticsDialog>(); }

  void onEnter() override;

private:
  void declareBindings(qv::LayoutBindings& bind) override;
  void updateStats();
  void addStats(const std::string& nameKey, unsigned count);

  std::vector<std::pair<stage::Text*, stage::Text*>> rows_;  // a name and its value
};

}  // namespace morvantelisk
