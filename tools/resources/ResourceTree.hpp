#pragma once

#include <cstddef>
#include <mutex>
#include <set>
#include <string>

#include "app/encoding/ResourceEncoding.hpp"
#include "tools/resources/Disk.hpp"

namespace resources {

// The folder that the game reads, with its names encoded and its files enciphered.
class ResourceTree {
public:
  ResourceTree(Path root, const std::string& key);

  // Leaves a file alone that is already right. A name may be put only once. Any thread may call it.
  void put(const Path& name, std::string contents);

  // The same under its own name and in the clear, for a file that another program reads.
  void putPlain(const Path& name, const std::string& contents);

  // Deletes what was not put.
  void removeStale();

  // How many files `put`, `putPlain` and `removeStale` have written or deleted.
  std::size_t changed() const { return changed_; }

private:
  void write(const Path& name, const Path& storedName, const std::string& bytes);
  void removeStaleBelow(const Path& folder);

  Path root_;
  morvantelisk::ResourceEncoding encoding_;
  std::mutex mutex_;
  std::set<Path> files_;
  std::size_t changed_ = 0;
};

}  // namespace resources
