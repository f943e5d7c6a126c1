#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace support {

// A fresh folder, removed with all that is in it. What it writes and lists waits for the writes
// that the game has asked for.
class TemporaryFolder {
public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  // Absolute, and with a slash at its end.
  const std::string& path() const { return path_; }

  // Writes a file and the folders that lead to it, and returns its full path.
  std::string write(const std::string& name, std::string_view bytes) const;

  // What a file holds; it throws if there is none.
  std::string read(const std::string& name) const;

  // The names of all files below the folder, sorted.
  std::vector<std::string> list() const;

private:
  std::string path_;
};

}  // namespace support
