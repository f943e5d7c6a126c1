#pragma once

#include <string>

#include "platform/stage/io/Value.hpp"

namespace stage {

// Small settings by key, in a property list in the writable folder. Every change is written at
// once; the result says whether that worked.
class UserDefaults {
public:
  // Null if nothing is stored under `key`.
  Value get(const std::string& key) const;

  bool set(const std::string& key, Value value);
  bool remove(const std::string& key);
};

UserDefaults& userDefaults();

}  // namespace stage
