#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "platform/bridge/Value.hpp"

namespace bridge {

// What a host class is a plugin for. `None` is a class that is no plugin at all.
enum class Category { None, Ads, Analytics, Data, Social, Purchase, User, Backend, Share };

using ResultCallback = std::function<void(int code, const std::string& message)>;

// An object on the far side of the bridge, whose methods are known only by name and signature. On
// the desktop it is a `NativeHost`; a phone port would implement `invoke` with JNI.
//
// A host that starts threads joins them in its destructor, so no result outlives it.
class Host {
public:
  explicit Host(Category category) : category_(category) {}
  virtual ~Host() = default;

  Category getCategory() const { return category_; }

  // Runs a method to its end on the calling thread. Gives its result, which is an empty value for
  // a void method, or nothing if the host has no method of that name and signature.
  virtual std::optional<Value> invoke(const std::string& method, const std::string& signature,
                                      const Value& argument) = 0;

  // Replaces the receiver of `reportResult`.
  void setResultCallback(ResultCallback callback);

  // Calls the result callback, if there is one, on the calling thread, which may be any.
  void reportResult(int code, const std::string& message) const;

private:
  Category category_;
  mutable std::mutex callbackMutex_;
  ResultCallback callback_;
};

}  // namespace bridge
