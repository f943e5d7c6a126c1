#include "libraries/qv-library/src/Classes/loader/ReadLayout.hpp"

#include "libraries/qv-library/src/Classes/loader/ButtonLoader.hpp"
#include "libraries/qv-library/src/Classes/loader/GenericLoader.hpp"
#include "libraries/qv-library/src/Classes/loader/UiLayoutLoader.hpp"
#include "libraries/qv-library/src/Classes/loader/UiTextLoader.hpp"
#include "libraries/qv-library/src/Classes/widget/ButtonEx.hpp"
#include "platform/stage/widgets/ScrollView.hpp"

namespace qv {

stage::LoaderLibrary standardLoaders() {
  using ScrollViewLoader = GenericLoader<stage::ScrollView, UiWidgetLoader>;
  return stage::LoaderLibrary()
      .add("Node", NodeV3Loader::loader())
      .add("Widget", UiWidgetLoader::loader())
      .add("Layout", UiLayoutLoader::loader())
      .add("Text", UiTextLoader::loader())
      .add("Button", UiButtonLoader::loader())
      .add("ButtonEx", GenericLoader<detail::ButtonEx, ButtonLoader>::loader())
      .add("UIScrollView", stage::make<ScrollViewLoader>(stage::make<stage::ScrollView>));
}

}  // namespace qv
