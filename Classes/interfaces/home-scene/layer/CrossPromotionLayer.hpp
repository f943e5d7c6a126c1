#pragma once

#include <vector>

#include "libraries/qv-library/src/Classes/loader/LayoutBindings.hpp"
#include "platform/stage/widgets/Widget.hpp"

namespace stage {
class Button;
class ScrollView;
class Sprite;
}  // namespace stage

namespace morvantelisk {

// A drawer of our other games at the right edge of the window, to be added to a scene. Its tab
// slides it in and out; while it is open the scene is dimmed, and a touch beside it closes it.
class CrossPromotionLayer : public stage::Widget, public qv::LayoutOwner {
public:
  static CrossPromotionLayer* openNode();
  static CrossPromotionLayer* create() { return stage::make<CrossPromotionLayer>(); }

  // Shows these in place of the present tiles, in two columns that fill from the bottom. They are
  // of one size, and anchored at their centres.
  void updateItemList(const std::vector<stage::Node*>& items);

  void onNodeLoaded() override;
  void onEnter() override;
  void onExit() override;
  void resume() override;

private:
  void declareBindings(qv::LayoutBindings& bind) override;
  void prepareActiveButton();
  void setupButtons();
  void onActiveButtonPressed();
  void setOpen(bool open);

  bool open_ = false;
  stage::Subscription touchListener_;
  stage::Ptr<stage::Node> backdrop_;  // a sibling, since it must not slide along
  stage::Button* activeButton_ = nullptr;
  stage::ScrollView* itemContainerWidget_ = nullptr;
  stage::Sprite* arrow_ = nullptr;
};

}  // namespace morvantelisk
