#include "Classes/components/SaveFile.hpp"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/stage/core/Log.hpp"
#include "platform/stage/io/FileUtils.hpp"

namespace morvantelisk {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

bool isThere(const std::string& path) {
  std::error_code ignored;
  return fs::exists(fs::symlink_status(path, ignored));
}

void setAside(const std::string& path) {
  std::string aside = path + ".damaged";
  for (int number = 2; isThere(aside); ++number)
    aside = path + ".damaged-" + std::to_string(number);
  std::error_code error;
  fs::rename(path, aside, error);
  stage::log(stage::LogLevel::Error, "store", "the save cannot be read; ",
             error ? "nor can it be moved to " : "it is kept as ", aside);
}

}  // namespace

std::string getSaveFilePath() { return stage::files().writablePath() + "38KOVO.SAV"; }

SaveDocument readSaveFile() {
  const std::string path = getSaveFilePath();
  if (!isThere(path)) return {};
  std::string stored = stage::readFile(path).value_or("");
  stored.erase(stored.find_last_not_of(" \t\r\n") + 1);  // an editor's doing, and no damage

  const json parsed = json::parse(stage::files().getDecryptSave(stored), nullptr, false);
  if (!parsed.is_object()) {
    setAside(path);
    return {};
  }
  SaveDocument document;
  for (const auto& [name, value] : parsed.items()) {
    if (value.is_string()) document[name] = value.get<std::string>();
  }
  return document;
}

bool writeSaveFile(const SaveDocument& document) {
  const std::string text = json(document).dump(-1, ' ', false, json::error_handler_t::replace);
  return stage::files().write(getSaveFilePath(), stage::files().getEncryptSave(text));
}

}  // namespace morvantelisk
