#pragma once

#include <mutex>
#include <set>
#include <string>

#include "app/encoding/ResourceEncoding.hpp"
#include "tools/resources/Disk.hpp"

namespace resources {

// The folder that the game reads, with every name encoded and every file enciphered.
class ResourceTree {
public:
  ResourceTree(Path root, const std::string& key);

  // Leaves a file alone that is already right. A name may be put only once. Any thread may call it.
  void put(const Path& name, std::string contents);

  // Deletes what was not put.
  void removeStale() const;

private:
  void removeStaleBelow(const Path& folder) const;

  Path root_;
  morvantelisk::ResourceEncoding encoding_;
  std::mutex mutex_;
  std::set<Path> files_;
};

}  // namespace resources
