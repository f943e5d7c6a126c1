#pragma once

#include <string>

#include "libraries/qv-library/src/Classes/loader/LayoutBindings.hpp"
#include "platform/stage/widgets/Widget.hpp"

namespace stage {
class Sprite;
}

namespace morvantelisk {

class MultilingualLabel;

enum class CrossPromotion { Virn = 0, Fostrel = 1, Grimbel = 2, Qesk = 3 };

// A tile with the icon and title of another of our games. It opens that game's store page, and is
// disabled in a build that has no link to it.
class PromotionButton : public stage::Widget, public qv::LayoutOwner {
public:
  // With its layout. `image` names a sprite frame.
  static PromotionButton* createNode(const std::string& titleKey, const std::string& image,
                                     CrossPromotion promotion);
  static PromotionButton* create(std::string titleKey, std::string image,
                                 CrossPromotion promotion) {
    return stage::make<PromotionButton>(std::move(titleKey), std::move(image), promotion);
  }

  PromotionButton(std::string titleKey, std::string image, CrossPromotion promotion)
      : titleKey_(std::move(titleKey)), image_(std::move(image)), promotion_(promotion) {}

  void onNodeLoaded() override;

private:
  void declareBindings(qv::LayoutBindings& bind) override;
  void onActionButtonPressed();

  const std::string titleKey_;
  const std::string image_;
  const CrossPromotion promotion_;
  stage::Sprite* spriteIcon_ = nullptr;
  MultilingualLabel* textTitle_ = nullptr;
  stage::Widget* actionButton_ = nullptr;
};

}  // namespace morvantelisk
