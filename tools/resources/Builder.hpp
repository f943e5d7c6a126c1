#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "tools/resources/Disk.hpp"

namespace resources {

struct BuildOptions {
  Path assets;
  // These two are the builder's own: whatever else is in them is deleted.
  Path output;
  Path cache;
  // Copied under their own names, unless the assets have a font of that name.
  std::vector<Path> fonts;
  std::string key;
  // Any text that changes when the builder does.
  std::string builderVersion;
};

// Turns the assets into the tree that the game reads, as docs/resources.md describes, redoing only
// what has changed. Returns how many files of the tree it wrote or deleted. Throws on failure.
std::size_t build(const BuildOptions& options);

}  // namespace resources
