/*
 * Reads, writes and lists files for the builder, turning failures to read or write into exceptions
 * that name the file.
 */
#include "tools/resources/Disk.hpp"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "platform/stage/io/File.hpp"

namespace resources {

std::string contentsOf(const Path& file) {
  auto bytes = stage::readFile(file);
  if (!bytes) throw std::runtime_error("Cannot read " + file.string());
  return std::move(*bytes);
}

void store(const Path& file, std::string_view bytes) {
  create_directories(file.parent_path());
  std::ofstream stream(file, std::ios::binary);
  // Flushing here brings a late write error to light, which the stream's destructor would swallow.
  if (!(stream << bytes << std::flush)) throw std::runtime_error("Cannot write " + file.string());
}

std::vector<Path> filesBelow(const Path& folder, std::string_view extension) {
  std::vector<Path> files;
  if (!is_directory(folder)) return files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    // The extension includes its dot, as in ".svg", and must match in case.
    if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
      files.push_back(entry.path());
    }
  }
  // Directories are walked in no set order; sorting keeps builds repeatable.
  std::ranges::sort(files);
  return files;
}

}  // namespace resources
