/*
 * Encodes and stores the files of one output folder, and notes in files_ the path of each one put.
 * A put whose bytes already match the disk writes nothing but is still noted. removeStale deletes
 * whatever files_ lacks, so it has to come after the last put.
 */
#include "tools/resources/ResourceTree.hpp"

#include <stdexcept>
#include <utility>

namespace resources {

ResourceTree::ResourceTree(Path root, const std::string& key)
    : root_(std::move(root)), encoding_(key) {
  create_directories(root_);
}

void ResourceTree::put(const Path& name, std::string contents) {
  write(name, encoding_.getEncryptName(name), encoding_.encryptData(std::move(contents)));
}

void ResourceTree::putPlain(const Path& name, const std::string& contents) {
  write(name, name, contents);
}

void ResourceTree::write(const Path& name, const Path& storedName, const std::string& bytes) {
  const Path file = root_ / storedName;
  const std::scoped_lock lock(mutex_);
  if (!files_.insert(file).second) throw std::runtime_error("Two sources make " + name.string());
  if (stage::readFile(file) == bytes) return;
  store(file, bytes);
  ++changed_;
}

void ResourceTree::removeStale() { removeStaleBelow(root_); }

void ResourceTree::removeStaleBelow(const Path& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    // symlink_status does not follow links, so an unlisted link to a folder is itself deleted and
    // nothing behind it is touched.
    if (is_directory(entry.symlink_status())) {
      removeStaleBelow(entry);
      if (is_empty(entry.path())) remove(entry.path());
    } else if (!files_.contains(entry.path())) {
      remove(entry.path());
      ++changed_;
    }
  }
}

}  // namespace resources
