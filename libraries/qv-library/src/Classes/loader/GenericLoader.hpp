#pragma once

#include <functional>
#include <utility>

#include "platform/stage/scene/Node.hpp"

namespace stage {
class LayoutReader;
}

namespace qv {

// Makes each node with `X::create` and the arguments that the loader was made with. `BaseLoader`
// knows the properties, so it must be the loader of a kind of node that `X` is.
template <class X, class BaseLoader>
class GenericLoader : public BaseLoader {
public:
  template <class... Arguments>
  static GenericLoader* loader(Arguments... arguments) {
    return stage::make<GenericLoader>([=]() -> X* { return X::create(arguments...); });
  }

  explicit GenericLoader(std::function<X*()> factory) : factory_(std::move(factory)) {}

  stage::Node* createNode(stage::Node*, stage::LayoutReader&) override { return factory_(); }

private:
  std::function<X*()> factory_;
};

}  // namespace qv
