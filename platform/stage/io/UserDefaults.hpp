#pragma once

#include <memory>
#include <string>

#include "platform/stage/io/FileWriter.hpp"
#include "platform/stage/io/Value.hpp"

namespace stage {

// Small settings by key, in a property list in the writable folder. The list is read once for each
// writable folder; every change goes at once to a writer thread, as the save does, so that a slow
// disk holds up no frame. Main thread only.
class UserDefaults {
public:
  // Null if nothing is stored under `key`.
  Value get(const std::string& key) const;

  void set(const std::string& key, Value value);
  void remove(const std::string& key);

  // Until every change so far has been tried. True if the last one is on disk.
  bool waitForWrites() const;

private:
  ValueMap& entries() const;
  void save();

  mutable std::string path_;
  mutable ValueMap entries_;
  mutable std::unique_ptr<FileWriter> writer_;
};

UserDefaults& userDefaults();

}  // namespace stage
