/*
 * Keeps settings in memory and hands the whole list to a writer whenever one changes. `get`, `set`
 * and `remove` all go through `entries`, which compares the current path with the one it last
 * loaded and, if they differ or there is no writer yet, replaces path, entries and writer
 * together.
 */
#include "platform/stage/io/UserDefaults.hpp"

#include "platform/stage/core/Shared.hpp"
#include "platform/stage/io/FileUtils.hpp"
#include "platform/stage/io/PropertyList.hpp"

namespace stage {

Value UserDefaults::get(const std::string& key) const {
  const ValueMap& known = entries();
  const auto found = known.find(key);
  return found == known.end() ? Value() : found->second;
}

void UserDefaults::set(const std::string& key, Value value) {
  entries()[key] = std::move(value);
  save();
}

void UserDefaults::remove(const std::string& key) {
  if (entries().erase(key) != 0) save();
}

bool UserDefaults::waitForWrites() const { return !writer_ || writer_->wait(); }

// The writer of another folder writes what it was given before it goes.
ValueMap& UserDefaults::entries() const {
  const std::string path = files().writablePath() + "UserDefaults.plist";
  if (path != path_ || !writer_) {
    writer_.reset();
    path_ = path;
    entries_ = parsePropertyList(readFile(path_).value_or(""));
    writer_ = std::make_unique<FileWriter>(path_);
  }
  return entries_;
}

// Needs a writer, so its callers go through `entries` first.
void UserDefaults::save() { writer_->write(writePropertyList(entries_)); }

UserDefaults& userDefaults() { return shared<UserDefaults>(); }

}  // namespace stage
