/*
 * Keeps each result in a folder named by a fingerprint of the builder's version and the inputs,
 * and makes it only if that folder is missing. Every folder asked for is noted, so that the rest
 * can be deleted at the end.
 */
#include "tools/resources/Cache.hpp"

#include <utility>

namespace resources {
namespace {

std::string fingerprint(std::string_view bytes) {
  return std::to_string(std::hash<std::string_view>{}(bytes));
}

}  // namespace

Cache::Cache(Path folder, std::string_view version)
    : folder_(std::move(folder)), version_(fingerprint(version)) {
  create_directories(folder_);
}

Path Cache::folderFor(std::initializer_list<std::string_view> inputs,
                      const std::function<void(const Path&)>& make) {
  std::string all = version_;
  // Each input is fingerprinted by itself, so "ab" with "c" differs from "a" with "bc".
  for (const std::string_view input : inputs) all += ' ' + fingerprint(input);
  Path entry = folder_ / fingerprint(all);

  if (!exists(entry)) {
    // An entry gets its name last, so that a failed or interrupted build leaves no half of one.
    const Path unfinished = entry.string() + ".part";
    // An interrupted build may have left this folder behind.
    remove_all(unfinished);
    create_directory(unfinished);
    make(unfinished);
    rename(unfinished, entry);
  }
  // The lock covers only the set, so threads can make different entries at the same time.
  const std::scoped_lock lock(mutex_);
  used_.insert(entry);
  return entry;
}

// Call this after the last folderFor, as an entry not yet asked for would be deleted.
void Cache::removeUnused() const {
  for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
    if (!used_.contains(entry.path())) remove_all(entry.path());
  }
}

}  // namespace resources
