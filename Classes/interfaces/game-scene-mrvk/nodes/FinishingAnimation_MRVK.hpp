#pragma once

#include "Classes/adapter/mrvk/Thirteen.hpp"
#include "Classes/common/widgets/LightSweep.hpp"
#include "libraries/qv-library/src/Classes/loader/LayoutBindings.hpp"

namespace morvantelisk {

// The banner that tells how a seat has finished. Light runs over the lettering of a win.
class FinishingAnimation_MRVK : public stage::Node, public qv::LayoutOwner {
public:
  static FinishingAnimation_MRVK* create() { return stage::make<FinishingAnimation_MRVK>(); }

  void onNodeLoaded() override;

  // A ranking without a banner of its own only puts the light out.
  void setRanking(PlayerRanking ranking, InstantWin instantWin);

private:
  void declareBindings(qv::LayoutBindings& bind) override;
  void showStatus(const std::string& frame);

  static void addThangEffect(stage::Sprite& target);
  static void addToiTrangEffect(stage::Sprite& target);
  static void addBaseEffect(stage::Sprite& target, const StencilRuns& lettering);
  static void addEffect(stage::Node& target);

  stage::Ptr<stage::Sprite> sprStatus;
};

}  // namespace morvantelisk
