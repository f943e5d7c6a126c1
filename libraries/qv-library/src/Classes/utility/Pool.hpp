#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

#include "platform/stage/core/Counted.hpp"

namespace qv {

// Counted objects that are handed out again once they have been given back. One that is dropped
// without being given back is destroyed at the next `pop`.
template <class T>
class Pool {
public:
  using Factory = std::function<T*()>;
  using Reset = std::function<void(T*)>;
  using IdleTest = std::function<bool(T*)>;

  explicit Pool(Factory factory, Reset reset = {}, IdleTest isUnused = isHeldByPoolAlone)
      : factory_(std::move(factory)), reset_(std::move(reset)), isUnused_(std::move(isUnused)) {}

  T* pop() {
    check_for_unused_instances();
    if (freeObjects_.empty()) freeObjects_.emplace_back(factory_());
    usedObjects_.push_back(std::move(freeObjects_.front()));
    freeObjects_.pop_front();
    return usedObjects_.back();
  }

  void push(T* object, bool reset) {
    if (reset && reset_) reset_(object);
    freeObjects_.emplace_back(object);
    const auto used = std::ranges::find(usedObjects_, object, &stage::Ptr<T>::get);
    if (used != usedObjects_.end()) usedObjects_.erase(used);
  }

  void check_for_unused_instances() { std::erase_if(usedObjects_, isUnused_); }

private:
  static bool isHeldByPoolAlone(T* object) { return object->getReferenceCount() == 1; }

  Factory factory_;
  Reset reset_;
  IdleTest isUnused_;
  std::deque<stage::Ptr<T>> freeObjects_;
  std::vector<stage::Ptr<T>> usedObjects_;
};

}  // namespace qv
