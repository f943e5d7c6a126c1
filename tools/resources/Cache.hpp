#pragma once

#include <functional>
#include <initializer_list>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

#include "tools/resources/Disk.hpp"

namespace resources {

// What earlier builds have made, filed under a fingerprint of all that went into it. Contents count
// and dates do not, so switching branches costs nothing that has not really changed.
class Cache {
public:
  // Nothing is reused from a builder of another `version`.
  Cache(Path folder, std::string_view version);

  // The folder that `make` fills from `inputs`; it is not called if an earlier build has done so.
  // Threads may ask at once, but for different inputs.
  Path folderFor(std::initializer_list<std::string_view> inputs,
                 const std::function<void(const Path& folder)>& make);

  // Deletes what this build did not ask for.
  void removeUnused() const;

private:
  Path folder_;
  std::string version_;
  std::mutex mutex_;
  std::set<Path> used_;
};

}  // namespace resources
