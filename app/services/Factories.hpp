#pragma once

#include <memory>

#include "app/services/AnalyticsInterface.hpp"
#include "app/services/AudioInterface.hpp"
#include "app/services/ConfigInterface.hpp"

// Each makes a service of the type asked for; null where there is no such thing.
namespace morvantelisk {

struct AudioFactory {
  enum class Type { None = 0, Common = 1 };
  static std::unique_ptr<AudioInterface> create(Type type);
};

struct AnalyticsFactory {
  enum class Type { Google = 0, Null = 1 };
  static std::unique_ptr<AnalyticsInterface> create(Type type);
};

struct ConfigFactory {
  enum class Type { Null = 0, Local = 1 };
  static std::unique_ptr<ConfigInterface> create(Type type);
};

struct MessageFactory {
  enum class Type { None = 0 };
  static std::unique_ptr<MessageInterface> create(Type) { return nullptr; }
};

}  // namespace morvantelisk
