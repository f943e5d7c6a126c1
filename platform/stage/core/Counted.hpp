#pragma once

#include <concepts>
#include <memory>
#include <new>
#include <utility>

namespace stage {

// The base of whatever lives as long as a `Ptr` holds it: nodes, actions, textures. Objects come
// from `make`, and the autorelease pool holds them to the end of the frame, so a plain pointer is
// enough to set one up and hand it to its owner. Main thread only.
class Counted {
public:
  Counted() = default;
  Counted(const Counted&) = delete;
  Counted& operator=(const Counted&) = delete;
  virtual ~Counted() = default;

  // The second phase of construction, in which virtual calls reach the derived class.
  virtual bool init() { return true; }

  // How many `Ptr`s hold this object. Between frames the stage holds none but the visible ones:
  // a parent's of its children, and the director's of its scenes.
  unsigned getReferenceCount() const { return count_; }

private:
  template <class T>
  friend class Ptr;
  template <class T>
  friend class Weak;

  void retain() const { ++count_; }
  void release() const;
  std::weak_ptr<const void> lifeline() const;

  mutable unsigned count_ = 0;
  mutable std::shared_ptr<const void> lifeline_;
};

// Shared ownership of a counted object. It converts to and from a plain pointer, since the count
// lives in the object.
template <class T>
class Ptr {
public:
  Ptr() = default;
  Ptr(T* object) : object_(object) {
    if (object_) object_->Counted::retain();
  }
  Ptr(const Ptr& other) : Ptr(other.object_) {}
  Ptr(Ptr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  template <class Derived>
  requires std::convertible_to<Derived*, T*> Ptr(const Ptr<Derived>& other) : Ptr(other.get()) {}
  Ptr& operator=(Ptr other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }
  ~Ptr() {
    if (object_) object_->Counted::release();
  }

  T* get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  operator T*() const { return object_; }

private:
  T* object_ = nullptr;
};

// Knows a counted object without keeping it alive: for a callback that may come after its end.
template <class T>
class Weak {
public:
  Weak() = default;
  Weak(T* object) : object_(object) {
    if (object) lifeline_ = object->Counted::lifeline();
  }

  // Null from the moment that the object's destruction begins.
  T* get() const { return lifeline_.expired() ? nullptr : object_; }

private:
  T* object_ = nullptr;
  std::weak_ptr<const void> lifeline_;
};

// Holds `object` until `drainAutoreleasePool`, which the director calls at the end of each frame.
void autorelease(Ptr<const Counted> object);
void drainAutoreleasePool();

// The two-phase factory: constructs a `T`, runs its `init` and autoreleases it. Null when there is
// no memory or `init` fails.
template <std::derived_from<Counted> T, class... Arguments>
T* make(Arguments&&... arguments) {
  T* const object = new (std::nothrow) T(std::forward<Arguments>(arguments)...);
  Ptr<const Counted> held = object;
  if (!object || !static_cast<Counted*>(object)->init()) return nullptr;
  autorelease(std::move(held));
  return object;
}

}  // namespace stage
