/*
 * Looks a method up by name and signature together, so a call with the wrong types finds nothing.
 */
#include "platform/bridge/NativeHost.hpp"

namespace bridge {

std::optional<Value> NativeHost::invoke(const std::string& method, const std::string& signature,
                                        const Value& argument) {
  const auto found = methods_.find({method, signature});
  if (found == methods_.end()) return std::nullopt;
  return found->second(argument);
}

}  // namespace bridge
