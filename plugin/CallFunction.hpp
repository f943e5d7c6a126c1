#pragma once

#include <array>
#include <string>
#include <utility>

#include "platform/bridge/Plugin.hpp"

namespace halvoren {

template <unsigned... Index>
using integer_sequence = std::integer_sequence<unsigned, Index...>;

namespace detail {

// Calls a method of the plugin's host. `bridge::Plugin::call` tells what the host receives, and
// what comes back when the call fails.
template <class Result>
Result callFunction(const bridge::Plugin* plugin, const std::string& method,
                    const bridge::ParameterList& parameters) {
  return plugin->call<Result>(method, parameters);
}

// The same for plain arguments, which are wrapped as parameters for the length of the call.
template <class Result, unsigned... Index, class... Arguments>
Result callFunction(const bridge::Plugin* plugin, const std::string& method,
                    integer_sequence<Index...>, const Arguments&... arguments) {
  [[maybe_unused]] const std::array<bridge::Value, sizeof...(Arguments)> values{arguments...};
  return callFunction<Result>(plugin, method, bridge::ParameterList{&std::get<Index>(values)...});
}

// The form that the wrappers use: it counts the arguments itself.
template <class Result = void, class... Arguments>
Result callHost(const bridge::Plugin* plugin, const std::string& method,
                const Arguments&... arguments) {
  return callFunction<Result>(
      plugin, method, std::make_integer_sequence<unsigned, sizeof...(Arguments)>(), arguments...);
}

}  // namespace detail
}  // namespace halvoren
