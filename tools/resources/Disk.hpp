#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Like all of the builder, these throw on failure, with a message for whoever runs the build.
namespace resources {

using Path = std::filesystem::path;

std::string contentsOf(const Path& file);

// Creates the folders that lead to the file.
void store(const Path& file, std::string_view bytes);

// The files at any depth, sorted; all of them if `extension` is empty. The folder need not exist.
std::vector<Path> filesBelow(const Path& folder, std::string_view extension = {});

}  // namespace resources
