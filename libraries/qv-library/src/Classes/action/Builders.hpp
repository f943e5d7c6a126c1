#pragma once

#include <functional>

#include "platform/stage/actions/Actions.hpp"
#include "platform/stage/actions/Composites.hpp"

namespace qv {

// A sequence that is put together step by step: `Sequence::create()->delay(1)->then(leave)`.
class Sequence : public stage::Sequence {
public:
  static Sequence* create() { return stage::make<Sequence>(); }

  Sequence* then(stage::Action* step) {
    add(step);
    return this;
  }
  Sequence* then(std::function<void()> step) { return then(stage::actions::call(std::move(step))); }
  Sequence* delay(float seconds) { return then(stage::actions::delay(seconds)); }
};

// The same for actions that run side by side.
class Spawn : public stage::Spawn {
public:
  static Spawn* create() { return stage::make<Spawn>(); }

  Spawn* with(stage::Action* part) {
    add(part);
    return this;
  }
  Spawn* with(std::function<void()> part) { return with(stage::actions::call(std::move(part))); }
  Spawn* delay(float seconds) { return with(stage::actions::delay(seconds)); }
};

}  // namespace qv
