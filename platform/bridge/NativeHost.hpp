#pragma once

#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/bridge/Host.hpp"

namespace bridge {

// A host written in C++. It lists its methods as lambdas, whose types give their signatures:
//
//   expose("isAppInstalled", [](const std::string&) { return false; });
class NativeHost : public Host {
public:
  using Host::Host;

  // `body` takes at most one argument; that and its result are of types that have a `TypeCode`.
  template <class Body>
  void expose(std::string method, Body body) {
    add(std::move(method), std::function(std::move(body)));
  }

  std::optional<Value> invoke(const std::string& method, const std::string& signature,
                              const Value& argument) override;

private:
  template <class Result, class... Argument>
  void add(std::string method, std::function<Result(Argument...)> body) {
    static_assert(sizeof...(Argument) <= 1, "Several arguments arrive as one Object");
    static_assert(!TypeCode<Result>.empty() && !(TypeCode<std::decay_t<Argument>>.empty() || ...));
    const std::string argumentCode = (std::string() += ... += TypeCode<std::decay_t<Argument>>);
    methods_[{std::move(method), makeSignature(argumentCode, TypeCode<Result>)}] =
        [body = std::move(body)]([[maybe_unused]] const Value& argument) -> Value {
      if constexpr (std::is_void_v<Result>) {
        body(argument.as<std::decay_t<Argument>>()...);
        return {};
      } else {
        return body(argument.as<std::decay_t<Argument>>()...);
      }
    };
  }

  using NameAndSignature = std::pair<std::string, std::string>;
  std::map<NameAndSignature, std::function<Value(const Value&)>> methods_;
};

}  // namespace bridge
