#pragma once

#include <map>
#include <string>

#include "Classes/common/Links.hpp"
#include "libraries/qv-library/src/Classes/loader/LayoutBindings.hpp"
#include "platform/stage/widgets/Widget.hpp"

namespace morvantelisk {

// Our games, each with a button that opens its store page. For a game "QESK" the layout binds
// "onDownloadQESKButtonPressed", and names the button "downloadQESKButton" to have it disabled
// where the build has no such page.
class MoreGamesNode : public stage::Widget, public qv::LayoutOwner {
public:
  static MoreGamesNode* openNode(const std::string& file);
  static MoreGamesNode* create() { return stage::make<MoreGamesNode>(); }

  void onNodeLoaded() override;

private:
  void declareBindings(qv::LayoutBindings& bind) override;

  std::map<Link, stage::Widget*> buttons_;
};

}  // namespace morvantelisk
