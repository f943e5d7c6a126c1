/*
 * Builds the table that ties class names in layout files to the loaders that make those nodes, on
 * top of the library's standard ones. `readLayout` adds the root's own class to it.
 */
#include "Classes/common/AppNodeLoader.hpp"

#include "Classes/common/localization/MultilingualButton.hpp"
#include "Classes/common/localization/MultilingualLabel.hpp"
#include "Classes/common/widgets/AdsBackground.hpp"
#include "Classes/common/widgets/BackgroundSprite.hpp"
#include "Classes/common/widgets/LogoSprite.hpp"
#include "Classes/common/widgets/SoundButton.hpp"

namespace morvantelisk {

stage::LoaderLibrary commonLoaders() {
  // The strings are the keys that layouts use, so renaming one here breaks the layouts that name
  // it.
  return qv::standardLoaders()
      .add("MultilingualLabel", AppNodeLoader<MultilingualLabel>::loader())
      .add("MultilingualButton", AppNodeLoader<MultilingualButton>::loader())
      .add("SoundButton", AppNodeLoader<SoundButton>::loader())
      .add("BackgroundSprite", AppNodeLoader<BackgroundSprite>::loader(ResolutionPolicy::NoBorder))
      .add("AdsBackground", AppNodeLoader<AdsBackground>::loader())
      .add("LogoSprite", AppNodeLoader<LogoSprite>::loader());
}

}  // namespace morvantelisk
