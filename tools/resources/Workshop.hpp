#pragma once

#include <string_view>
#include <vector>

#include "tools/resources/Cache.hpp"
#include "tools/resources/ResourceTree.hpp"

namespace resources {

// The search paths of the game that the builder fills. The package is the one that the game is
// configured for, and the scale is that package's.
inline const Path GeneralFolder = "Resources-gen";
inline const Path LayoutFolder = "Resources-gen/scenes";
inline const Path FontFolder = "Resources-gen/fonts";
inline const Path SoundFolder = "Resources-main/sound";
inline const Path PackageFolder = "Resources-main/iphonehd";
inline constexpr int ContentScale = 2;

// What every step of a build works with.
struct Workshop {
  // The files with `extension` below a folder of the assets, and those that its scripts write.
  // Throws if two have one name.
  std::vector<Path> sources(const Path& folder, std::string_view extension);

  Path assets;
  Cache cache;
  ResourceTree tree;
};

}  // namespace resources
