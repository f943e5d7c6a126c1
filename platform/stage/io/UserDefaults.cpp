#include "platform/stage/io/UserDefaults.hpp"

#include "platform/stage/core/Shared.hpp"
#include "platform/stage/io/FileUtils.hpp"
#include "platform/stage/io/PropertyList.hpp"

namespace stage {
namespace {

std::string path() { return files().writablePath() + "UserDefaults.plist"; }
ValueMap load() { return parsePropertyList(readFile(path()).value_or("")); }
bool save(const ValueMap& entries) { return files().write(path(), writePropertyList(entries)); }

}  // namespace

Value UserDefaults::get(const std::string& key) const { return load()[key]; }

bool UserDefaults::set(const std::string& key, Value value) {
  ValueMap entries = load();
  entries[key] = std::move(value);
  return save(entries);
}

bool UserDefaults::remove(const std::string& key) {
  ValueMap entries = load();
  return entries.erase(key) == 0 || save(entries);
}

UserDefaults& userDefaults() { return shared<UserDefaults>(); }

}  // namespace stage
