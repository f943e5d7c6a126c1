/*
 * Turns resource names into paths on disk, and reads and writes files through the encoding and
 * faults set here. A name passes through `storedName`, then the `found_` cache, then `search`.
 * `mutex_` guards the settings and the cache; it is recursive because locked methods call one
 * another. Reads and writes of contents copy what they need under the lock and release it first,
 * since a `FileWriter` thread takes the same lock.
 */
#include "platform/stage/io/FileUtils.hpp"

#include <filesystem>
#include <utility>

#include "platform/stage/core/Log.hpp"
#include "platform/stage/core/Shared.hpp"
#include "platform/stage/io/FileWriter.hpp"

namespace stage {
namespace {

bool isAbsolute(const std::string& path) { return path.starts_with('/'); }

bool isFile(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(path, ignored);
}

std::string withSlash(const std::string& folder) {
  return folder.empty() || folder.ends_with('/') ? folder : folder + '/';
}

std::string absoluteFolder(const std::string& folder) {
  // Empty stays empty, meaning unset. The closing slash lets paths be joined by plain appending,
  // and keeps "/save2/x" from matching the folder "/save/" in `isPlayersFile`.
  return folder.empty() ? folder : withSlash(std::filesystem::absolute(folder).lexically_normal());
}

}  // namespace

void FileUtils::setResourceRoot(const std::string& folder) {
  const std::scoped_lock lock(mutex_);
  resourceRoot_ = absoluteFolder(folder);
  found_.clear();
}

void FileUtils::setWritablePath(const std::string& folder) {
  const std::scoped_lock lock(mutex_);
  writablePath_ = absoluteFolder(folder);
  std::error_code error;
  if (!folder.empty()) std::filesystem::create_directories(writablePath_, error);
  if (error) log(LogLevel::Error, "files", "Cannot create ", writablePath_, ": ", error.message());
}

std::string FileUtils::resourceRoot() const {
  const std::scoped_lock lock(mutex_);
  return resourceRoot_;
}

std::string FileUtils::writablePath() const {
  const std::scoped_lock lock(mutex_);
  return writablePath_;
}

void FileUtils::setEncoding(std::shared_ptr<const FileEncoding> encoding) {
  const std::scoped_lock lock(mutex_);
  encoding_ = std::move(encoding);
}

void FileUtils::addSearchPath(const std::string& folder) {
  const std::scoped_lock lock(mutex_);
  // `found_` may stay: the new folder is searched last, so it cannot displace an earlier hit, and
  // misses are not cached.
  searchPaths_.push_back(storedName(withSlash(folder)));
}

void FileUtils::setSearchResolutionsOrder(const std::vector<std::string>& folders) {
  const std::scoped_lock lock(mutex_);
  resolutions_.clear();
  found_.clear();
  for (const std::string& folder : folders) addSearchResolutionsOrder(folder);
}

void FileUtils::addSearchResolutionsOrder(const std::string& folder) {
  const std::scoped_lock lock(mutex_);
  resolutions_.push_back(storedName(withSlash(folder)));
  // Unlike a new search path, a new resolution can displace cached hits, as it is tried before the
  // plain name in every search path.
  found_.clear();
}

std::string FileUtils::fullPath(const std::string& name) const {
  if (name.empty()) return {};
  // An absolute path that exists as given is returned before any encoding of its name.
  if (isAbsolute(name) && isFile(name)) return name;

  const std::scoped_lock lock(mutex_);
  const std::string stored = storedName(name);
  if (isAbsolute(stored)) return isFile(stored) ? stored : "";
  if (const auto known = found_.find(stored); known != found_.end()) return known->second;
  std::string path = search(stored);
  // Only hits are kept, so a file that appears later is still found.
  if (!path.empty()) found_[stored] = path;
  return path;
}

// The disk is read and written without the lock, so that a slow disk stalls no other caller.
std::string FileUtils::read(const std::string& name) const {
  std::unique_lock lock(mutex_);
  const std::string path = fullPath(name);
  const std::shared_ptr<const FileEncoding> encoding = isPlayersFile(path) ? nullptr : encoding_;
  // `readFile` waits for pending writes of this path, and the writer's thread needs `mutex_` to
  // fetch the write fault; holding the lock here could deadlock. The copied pointer keeps the
  // encoding alive if `setEncoding` replaces it meanwhile.
  lock.unlock();
  std::string bytes = readFile(path).value_or("");
  if (bytes.empty() || !encoding) return bytes;
  return encoding->decryptData(std::move(bytes));
}

bool FileUtils::write(const std::string& path, std::string_view bytes) const {
  return writeFileAtomically(path, bytes, writeFault());
}

int FileUtils::replace(const std::string& path, std::string_view bytes) const {
  return replaceFile(path, bytes, writeFault());
}

void FileUtils::setWriteFault(WriteFault fault) {
  // Has to come before the lock, for a writer under way may still need `mutex_` in `writeFault`.
  FileWriter::waitForAll();
  const std::scoped_lock lock(mutex_);
  writeFault_ = std::move(fault);
}

FileContents FileUtils::readStored(const std::string& path, std::size_t limit) const {
  std::unique_lock lock(mutex_);
  const ReadFault fault = readFault_;
  // Released for the same reason as in `read`. The bytes are returned as stored, without decoding.
  lock.unlock();
  return readFileContents(path, fault, limit);
}

void FileUtils::setReadFault(ReadFault fault) {
  const std::scoped_lock lock(mutex_);
  readFault_ = std::move(fault);
}

WriteFault FileUtils::writeFault() const {
  const std::scoped_lock lock(mutex_);
  return writeFault_;
}

std::string FileUtils::getEncryptSave(const std::string& text) const {
  const std::scoped_lock lock(mutex_);
  return encoding_ ? encoding_->getEncryptSave(text) : text;
}

std::string FileUtils::getDecryptSave(const std::string& stored) const {
  const std::scoped_lock lock(mutex_);
  return encoding_ ? encoding_->getDecryptSave(stored) : stored;
}

bool FileUtils::isPlayersFile(const std::string& path) const {
  if (writablePath_.empty() || !path.starts_with(writablePath_)) return false;
  // A player may keep the save in the very folder that the game was unpacked into.
  return !(resourceRoot_.size() > writablePath_.size() && path.starts_with(resourceRoot_));
}

std::string FileUtils::storedName(const std::string& name) const {
  return encoding_ && !isPlayersFile(name) ? encoding_->getEncryptName(name) : name;
}

std::string FileUtils::search(const std::string& stored) const {
  // Without a slash, `rfind` gives `npos`, and adding 1 wraps to 0: the whole name is the file.
  // For "a/b.png" it is 2, which splits "a/" from "b.png".
  const std::size_t fileStart = stored.rfind('/') + 1;
  const std::string file = stored.substr(fileStart);
  for (const std::string& searchPath : searchPaths_) {
    const std::string folder =
        (isAbsolute(searchPath) ? "" : resourceRoot_) + searchPath + stored.substr(0, fileStart);
    // With root "/g/", an empty search path and resolution "hd/", "a/b.png" is tried as
    // "/g/a/hd/b.png", then as "/g/a/b.png". Every resolution in one search path comes before the
    // next path.
    for (const std::string& resolution : resolutions_) {
      if (isFile(folder + resolution + file)) return folder + resolution + file;
    }
    if (isFile(folder + file)) return folder + file;
  }
  return {};
}

FileUtils& files() { return shared<FileUtils>(); }

}  // namespace stage
