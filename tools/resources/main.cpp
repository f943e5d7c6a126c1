/*
 * Turns the command line into the settings of one build, and reports the number of changed files
 * or the error. It exits with 2 for missing arguments, 1 for a failed build and 0 otherwise.
 */
#include <cstddef>
#include <exception>
#include <iostream>

#include "BuildSettings.hpp"
#include "tools/resources/Builder.hpp"
#include "tools/resources/Disk.hpp"

int main(int argc, char** argv) {
  // The program's own name is argv[0], so three arguments make argc 4. The font list is then
  // empty, as it starts at argv + 4.
  if (argc < 4) {
    std::cerr << "Usage: build-resources ASSETS OUTPUT CACHE [FONT...]\n";
    return 2;
  }
  try {
    // A build that changes nothing says nothing, for every build of the game runs this one.
    const std::size_t changed =
        resources::build({.assets = argv[1],
                          .output = argv[2],
                          .cache = argv[3],
                          .fonts = {argv + 4, argv + argc},
                          .key = morvantelisk::settings::ResourceKey,
                          .builderVersion = resources::contentsOf("/proc/self/exe")});
    if (changed > 0) {
      std::cout << "build-resources: wrote or deleted " << changed
                << (changed == 1 ? " file\n" : " files\n");
    }
  } catch (const std::exception& error) {
    std::cerr << "build-resources: " << error.what() << '\n';
    return 1;
  }
}
