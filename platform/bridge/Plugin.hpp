#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/bridge/Host.hpp"
#include "platform/bridge/Value.hpp"

namespace bridge {

// The game's end of the bridge: it owns one host object and calls its methods by name.
class Plugin {
public:
  // `host` may be null, in which case every call fails.
  Plugin(std::string className, std::unique_ptr<Host> host);
  virtual ~Plugin();

  // Calls the method whose signature fits `packArguments(parameters)` and `Result`. If the host or
  // the method is missing, that is logged and the result is zero, false or empty.
  template <class Result = void>
  Result call(const std::string& method, const ParameterList& parameters = {}) const {
    [[maybe_unused]] const Value result = invoke(method, parameters, TypeCode<Result>);
    if constexpr (!std::is_void_v<Result>) return result.as<Result>();
  }

protected:
  Host* getHost() const { return host_.get(); }

private:
  Value invoke(const std::string& method, const ParameterList& parameters,
               std::string_view resultCode) const;

  std::string className_;
  std::unique_ptr<Host> host_;
};

}  // namespace bridge
