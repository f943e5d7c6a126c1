#pragma once

#include <cstddef>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/stage/io/File.hpp"

namespace stage {

// How an app disguises its files on disk. Names and contents in the writable folder never pass
// through it unasked.
class FileEncoding {
public:
  virtual ~FileEncoding() = default;

  // The name under which the file or folder `name` is stored.
  virtual std::string getEncryptName(const std::string& name) const = 0;

  // The contents of a resource that is stored as `bytes`.
  virtual std::string decryptData(std::string bytes) const = 0;

  // The text of a saved game as it is stored, and back.
  virtual std::string getEncryptSave(const std::string& text) const = 0;
  virtual std::string getDecryptSave(const std::string& stored) const = 0;
};

// Finds and reads resources by name, and writes the player's files. "a/b.png" is looked for in the
// resource root and then in each search path; in each, first as "a/<resolution>/b.png" for every
// entry of the resolution order, and then as it stands. Any thread may call it.
class FileUtils {
public:
  void setResourceRoot(const std::string& folder);

  // Creates the folder if need be.
  void setWritablePath(const std::string& folder);

  // Both are absolute and with a slash at their end, once set.
  std::string resourceRoot() const;
  std::string writablePath() const;

  // Applies to every later call, so it comes before the search paths.
  void setEncoding(std::shared_ptr<const FileEncoding> encoding);

  // Appends a folder, which is absolute or lies in the resource root.
  void addSearchPath(const std::string& folder);

  void setSearchResolutionsOrder(const std::vector<std::string>& folders);
  void addSearchResolutionsOrder(const std::string& folder);

  // Where the file is; empty if nowhere. The absolute path of a file is its own full path.
  std::string fullPath(const std::string& name) const;
  bool exists(const std::string& name) const { return !fullPath(name).empty(); }

  // The contents of the file, decoded unless it is in the writable folder; empty on failure.
  std::string read(const std::string& name) const;

  // As `writeFileAtomically` and `replaceFile`, with the fault that was set here. Tests set one to
  // play a full or broken disk at each step of a write of the save. A fault applies to the writes
  // asked for after it, so setting one waits for every `FileWriter` first.
  bool write(const std::string& path, std::string_view bytes) const;
  int replace(const std::string& path, std::string_view bytes) const;
  void setWriteFault(WriteFault fault);

  // As `readFileContents`, with the fault that was set here, which tests set as they do for writes.
  FileContents readStored(const std::string& path,
                          std::size_t limit = std::numeric_limits<std::size_t>::max()) const;
  void setReadFault(ReadFault fault);

  // As the encoding has them; without one, the text unchanged.
  std::string getEncryptSave(const std::string& text) const;
  std::string getDecryptSave(const std::string& stored) const;

private:
  WriteFault writeFault() const;
  bool isPlayersFile(const std::string& path) const;
  std::string storedName(const std::string& name) const;
  std::string search(const std::string& stored) const;

  mutable std::recursive_mutex mutex_;
  std::string resourceRoot_;
  std::string writablePath_;
  std::vector<std::string> searchPaths_{""};
  std::vector<std::string> resolutions_;
  std::shared_ptr<const FileEncoding> encoding_;
  WriteFault writeFault_;
  ReadFault readFault_;
  mutable std::map<std::string, std::string> found_;
};

FileUtils& files();

}  // namespace stage
