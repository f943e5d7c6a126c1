#pragma once

#include <concepts>
#include <type_traits>

#include "libraries/qv-library/src/Classes/loader/ButtonLoader.hpp"
#include "libraries/qv-library/src/Classes/loader/GenericLoader.hpp"
#include "libraries/qv-library/src/Classes/loader/ReadLayout.hpp"
#include "libraries/qv-library/src/Classes/loader/UiTextLoader.hpp"
#include "libraries/qv-library/src/Classes/widget/ButtonEx.hpp"
#include "platform/stage/widgets/Text.hpp"

namespace morvantelisk {

// The loader that makes an `X` with `X::create(arguments...)`, and knows the properties of whatever
// kind of node that is.
template <class X>
class AppNodeLoader {
  template <class Kind, class Loader, class Otherwise>
  using If = std::conditional_t<std::derived_from<X, Kind>, Loader, Otherwise>;

  // clang-format off
  using Base = If<qv::detail::ButtonEx, qv::ButtonLoader,
               If<stage::Button,        qv::UiButtonLoader,
               If<stage::Text,          qv::UiTextLoader,
               If<stage::Widget,        qv::UiWidgetLoader,
               If<stage::Sprite,        stage::SpriteLoader,
                                        qv::NodeV3Loader>>>>>;
  // clang-format on

public:
  template <class... Arguments>
  static stage::NodeLoader* loader(Arguments... arguments) {
    return qv::GenericLoader<X, Base>::loader(arguments...);
  }
};

// Fresh loaders of the classes that any screen may use: the library's, and "MultilingualLabel",
// "MultilingualButton", "SoundButton", "BackgroundSprite", "AdsBackground" and "LogoSprite".
stage::LoaderLibrary commonLoaders();

// Reads a layout of the common classes whose root is the class `className`, an `X`.
template <class X, class... Arguments>
X* readLayout(const std::string& file, const std::string& className, Arguments... arguments) {
  return qv::readLayout<X>(file,
                           commonLoaders().add(className, AppNodeLoader<X>::loader(arguments...)));
}

// Shows a dialog that `openNode` gave. A layout that does not read gives null, which the reader has
// logged with the file's name; then nothing opens, and the press that asked does nothing.
template <class Dialog, class... Arguments>
void showIfRead(Dialog* dialog, Arguments... arguments) {
  if (dialog) dialog->show(arguments...);
}

}  // namespace morvantelisk
