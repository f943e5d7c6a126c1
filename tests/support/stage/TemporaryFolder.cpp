/*
 * Makes a uniquely named folder for a test and deletes it afterwards. Writing, reading and listing
 * all wait for the game's pending file writes first, so that a test sees them finished.
 */
#include "tests/support/stage/TemporaryFolder.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/stage/io/FileWriter.hpp"

namespace support {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() : path_(fs::temp_directory_path() / "morvantelisk-XXXXXX") {
  // The call replaces the X's in the string's own buffer, and needs them at its end, so the slash
  // can only follow later.
  if (!mkdtemp(path_.data())) throw std::runtime_error("Cannot create " + path_);
  path_ += '/';
}

TemporaryFolder::~TemporaryFolder() {
  // With an error code the removal reports failure without throwing, which a destructor must not
  // do.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

// The folder is looked at, and written, as the game's writers have left it.
std::string TemporaryFolder::write(const std::string& name, std::string_view bytes) const {
  stage::FileWriter::waitForAll();
  const fs::path file = path_ + name;
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
  return file;
}

std::string TemporaryFolder::read(const std::string& name) const {
  stage::FileWriter::waitForAll();
  std::ifstream file(path_ + name, std::ios::binary);
  if (!file) throw std::runtime_error("Cannot read " + path_ + name);
  return {std::istreambuf_iterator<char>(file), {}};
}

std::vector<std::string> TemporaryFolder::list() const {
  stage::FileWriter::waitForAll();
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(path_)) {
    // The path ends in a slash, so cutting off its length leaves a name relative to the folder.
    if (entry.is_regular_file()) names.push_back(entry.path().string().substr(path_.size()));
  }
  std::ranges::sort(names);
  return names;
}

}  // namespace support
