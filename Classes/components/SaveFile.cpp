/*
 * Turns the save file's bytes into a document and back. Reading passes through bounded retries,
 * decoding and a JSON parse, and each stage has its own way out: a missing or blank file gives an
 * empty document, a failed read throws, and content that is no JSON object is moved aside.
 */
#include "Classes/components/SaveFile.hpp"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/stage/core/Log.hpp"
#include "platform/stage/io/FileUtils.hpp"
#include "platform/stage/render/View.hpp"

namespace morvantelisk {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Reasons that may be gone a moment later: a process with too many files open, a busy disk.
constexpr int ErrorsWorthRetrying[] = {EINTR, EAGAIN, EBUSY, EIO, EMFILE, ENFILE, ENOMEM};
// Counts the first read too, so there are at most three pauses, of 20, 40 and 80 ms.
constexpr int ReadTries = 4;
constexpr std::chrono::milliseconds FirstPauseBetweenReads{20};
// A save holds a few kilobytes; one far larger is no save of ours, and reading it would not end.
constexpr std::size_t LargestSave = std::size_t{1} << 20;

bool isWorthRetrying(int error) {
  return std::ranges::find(ErrorsWorthRetrying, error) != std::end(ErrorsWorthRetrying);
}

// The stored bytes, or nothing if there is no file.
std::optional<std::string> readStored(const std::string& path) {
  stage::FileContents contents = stage::files().readStored(path, LargestSave);
  auto pause = FirstPauseBetweenReads;
  for (int tries = 1; tries < ReadTries && isWorthRetrying(contents.error); ++tries, pause *= 2) {
    std::this_thread::sleep_for(pause);
    contents = stage::files().readStored(path, LargestSave);
  }
  if (contents.error == ENOENT) return std::nullopt;
  if (!contents.isRead()) {
    const std::string reason = contents.error == stage::LargerThanLimit
                                   ? "larger than a save can be"
                                   : stage::describeReadError(contents.error);
    throw stage::StartupError("cannot read the save " + path + " (" + reason +
                              "); it is left as it is");
  }
  return std::move(contents.bytes);
}

// Looks at a link itself and not at its target, so a dangling link also counts as a name in use.
bool isThere(const std::string& path) {
  std::error_code ignored;
  return fs::exists(fs::symlink_status(path, ignored));
}

// Tries `.damaged`, then `.damaged-2`, `.damaged-3` and so on, since a rename can replace a file
// that is already there, and with it an earlier damaged save.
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
  std::optional<std::string> stored = readStored(path);
  if (!stored) return {};
  // In a text of blanks alone the search gives `npos`, and `npos + 1` wraps to 0, so everything is
  // erased.
  stored->erase(stored->find_last_not_of(" \t\r\n") + 1);  // an editor's doing, and no damage
  if (stored->empty()) return {};

  // With exceptions off, a failed parse yields a discarded value, which is no object either.
  const json parsed = json::parse(stage::files().getDecryptSave(*stored), nullptr, false);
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

std::string encodeSaveFile(const SaveDocument& document) {
  // Invalid UTF-8 is replaced by a substitute character; the strict default would throw instead.
  const std::string text = json(document).dump(-1, ' ', false, json::error_handler_t::replace);
  return stage::files().getEncryptSave(text);
}

bool writeSaveFile(const SaveDocument& document) {
  return stage::files().write(getSaveFilePath(), encodeSaveFile(document));
}

}  // namespace morvantelisk
