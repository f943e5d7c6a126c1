/*
 * Turns a typed call into one on the host: the parameters become a single argument, and its type
 * code with that of the wanted result makes the signature to look up.
 */
#include "platform/bridge/Plugin.hpp"

#include <utility>

#include "platform/bridge/HostRegistry.hpp"
#include "platform/stage/core/Log.hpp"

namespace bridge {

Plugin::Plugin(std::string className, std::unique_ptr<Host> host)
    : className_(std::move(className)), host_(std::move(host)) {}

Plugin::~Plugin() = default;

Value Plugin::invoke(const std::string& method, const ParameterList& parameters,
                     std::string_view resultCode) const {
  if (!host_) {
    stage::log(stage::LogLevel::Warning, LogTag, className_, " has no host to take ", method);
    return {};
  }
  const Value argument = packArguments(parameters);
  const std::string signature = makeSignature(argument.typeCode(), resultCode);
  // A void method gives an empty value, which still counts as found; only nullopt reaches the log.
  if (auto result = host_->invoke(method, signature, argument)) return *std::move(result);
  stage::log(stage::LogLevel::Warning, LogTag, className_, " has no method ", method, signature);
  return {};
}

}  // namespace bridge
