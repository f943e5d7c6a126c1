// Puts any bytes where the save file lies, and starts the store on them as a launch does. Every
// answer of the store must keep its rule, and what the store read must write and read back as it
// was. A file that cannot be read must be set aside, never overwritten.
//
// An input that begins with "{" is a document, which is encoded before it is put there: no stored
// file begins so, and mutations of the text reach further into the store than those of its code.

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "BuildSettings.hpp"
#include "Classes/components/DataRules.hpp"
#include "Classes/components/Preferences.hpp"
#include "app/encoding/ResourceEncoding.hpp"
#include "platform/stage/core/Shared.hpp"
#include "platform/stage/io/FileUtils.hpp"
#include "tests/fuzz/Fuzzing.hpp"

namespace {

namespace fs = std::filesystem;
using namespace morvantelisk;
using fuzzing::require;
using PointMode = Preferences::PointMode;

// The store writes with fsync, which costs little in memory.
fs::path folder() {
  const fs::path shared = "/dev/shm";
  const fs::path base = fs::is_directory(shared) ? shared : fs::temp_directory_path();
  return base / ("morvantelisk-save-fuzzer-" + std::to_string(getpid()));
}

void startAfresh() {
  stage::destroySharedObjects();
  fuzzing::watchAssertions();
  stage::files().setWritablePath(folder().string());
  stage::files().setEncoding(std::make_shared<ResourceEncoding>(settings::ResourceKey));
}

void place(std::string_view bytes) {
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(folder(), ignored)) fs::remove(entry, ignored);
  std::ofstream(getSaveFilePath(), std::ios::binary).write(bytes.data(), bytes.size());
}

bool wasSetAside() { return fs::exists(getSaveFilePath() + ".damaged"); }

void checkAnswers() {
  for (unsigned id = 0; id < 40; ++id) {
    const auto rule = findDataRule(id);
    if (!rule || id == data::DeveloperMode::Id) continue;
    for (const std::string& key : {std::string(), std::string("___0"), std::string("___3")}) {
      std::string answer;
      require(qv::detail::get0(id, key, answer), "the store answers every id in use");
      require(rule->answer(&answer) == answer, "the store answers within the rule");
    }
  }
  for (const PointMode mode : {PointMode::Score, PointMode::CountCard}) {
    const GameData_MRVK* game = Preferences::getInstance().getLastSavedGame(mode);
    if (!game) continue;
    GameData_MRVK again;
    require(again.parseThirteen(game->toString()), "a saved game that was taken up reads again");
  }
  if (qv::get<data::CanContinue>()) {
    require(Preferences::getInstance().hasSavedGame(PointMode::CountCard),
            "a game to continue is there");
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  startAfresh();
  std::atexit([] {
    std::error_code ignored;
    fs::remove_all(folder(), ignored);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The file alone: read, written and read again.
  startAfresh();
  std::string bytes(fuzzing::asText(data, size));
  if (bytes.starts_with('{')) bytes = stage::files().getEncryptSave(bytes);
  place(bytes);
  const SaveDocument document = readSaveFile();
  if (wasSetAside()) {
    require(document.empty(), "a file that is set aside gives nothing");
    require(!fs::exists(getSaveFilePath()), "it is moved, not copied");
    std::ifstream aside(getSaveFilePath() + ".damaged", std::ios::binary);
    require(std::string(std::istreambuf_iterator<char>(aside), {}) == bytes, "it is kept whole");
  } else {
    require(writeSaveFile(document), "the save is written");
    require(readSaveFile() == document, "what was read writes and reads back as it was");
  }

  // The store on top of it, as at launch.
  startAfresh();
  place(bytes);
  Preferences::getInstance().initialize();
  checkAnswers();
  stage::destroySharedObjects();
  return 0;
}
