#pragma once

#include <memory>

#include "libraries/qv-library/src/Classes/data/DataHandler.hpp"
#include "platform/stage/widgets/Button.hpp"

namespace morvantelisk {

// The loudspeaker that turns effects and music on and off together. Its icon shows the effects.
class SoundButton : public stage::Button {
public:
  static SoundButton* create() { return stage::make<SoundButton>(); }

  bool init() override;
  void onEnter() override;

private:
  void onPressed();
  void updateIcon();
  void updateIcon(bool on);

  std::unique_ptr<qv::DataHandler> settingObserver_;
};

}  // namespace morvantelisk
