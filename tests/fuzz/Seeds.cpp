// Writes a small corpus for each fuzzer into the folder that it is given, with the game's own code:
// a store that was used, saved games at several points of play, feeds and enciphered resources.
// Usage: fuzz_seeds FOLDER

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include <unistd.h>

#include "BuildSettings.hpp"
#include "Classes/components/Preferences.hpp"
#include "app/encoding/ResourceEncoding.hpp"
#include "engine/thirteen/StateBuilder.hpp"
#include "platform/stage/core/Shared.hpp"
#include "platform/stage/io/FileUtils.hpp"
#include "platform/stage/io/Xxtea.hpp"

namespace {

namespace fs = std::filesystem;
using namespace morvantelisk;
using namespace engine_mrvk::thirteen;

fs::path root;

void seed(const std::string& fuzzer, const std::string& name, std::string_view bytes) {
  fs::create_directories(root / fuzzer);
  std::ofstream(root / fuzzer / name, std::ios::binary).write(bytes.data(), bytes.size());
}

// A game of the mode after `moves` moves, or at its end if it is over sooner.
GameData_MRVK gameAfter(PointMode mode, int moves) {
  State state = StateBuilder(mode).build();
  for (int move = 0; move < moves && !state.isOver(); ++move) state.playRandomMove();
  GameData_MRVK game(state, {120, -40, -50, -30});
  for (unsigned seat = 0; seat < engine_mrvk::core::SeatCount; ++seat) {
    game.setPlayerProfile(seat, PlayerProfile::AllProfiles[(seat + 2) % AvatarCount]);
  }
  return game;
}

void savedGames() {
  int number = 0;
  for (const PointMode mode : {PointMode::Score, PointMode::Casino, PointMode::CountCard}) {
    for (const int moves : {0, 9, 30}) {
      seed("saved_game", "game-" + std::to_string(number++), gameAfter(mode, moves).toString());
    }
  }
  // The names of a state's fields, for libFuzzer's dictionary.
  std::ofstream dictionary(root / "saved_game.dict");
  for (const std::string& key :
       {"game_mode", "profiles", "player_index", "profile_index", "state", "total_points"}) {
    dictionary << "\"\\\"" << key << "\\\"\"\n";
  }
  for (const auto& [key, value] : State().save()) dictionary << "\"\\\"" << key << "\\\"\"\n";
}

// The save file of a store that was used for a while.
void saveFiles() {
  const fs::path folder =
      fs::temp_directory_path() / ("morvantelisk-seeds-" + std::to_string(getpid()));
  const auto start = [&] {
    stage::destroySharedObjects();
    stage::files().setWritablePath(folder.string());
    stage::files().setEncoding(std::make_shared<ResourceEncoding>(settings::ResourceKey));
    Preferences::getInstance().initialize();
  };
  const auto keep = [&](const std::string& name) {
    std::ifstream file(getSaveFilePath(), std::ios::binary);
    const std::string stored(std::istreambuf_iterator<char>(file), {});
    seed("save_file", name, stored);
    seed("save_file", name + "-document", stage::files().getDecryptSave(stored));
  };

  start();
  qv::set<data::StakeLevel>(4u);
  keep("new-player");
  qv::set<data::Money>(250'000LL, UserSeat);
  qv::set<data::Money>(-1'200LL, 2u);
  qv::set<data::Wins>(17u);
  qv::set<data::CurrentLanguage>(Language::English);
  qv::set<data::LastVersionCode>(std::string("1.0"));
  Preferences::getInstance().saveGame(PointMode::CountCard, gameAfter(PointMode::CountCard, 12));
  Preferences::getInstance().saveGame(PointMode::Score, gameAfter(PointMode::Score, 5));
  keep("mid-game");
  stage::destroySharedObjects();
  fs::remove_all(folder);

  // Encoded by the fuzzer, as its first character tells.
  seed("save_file", "document", R"({"18":"3","19___0":"5000_0","20":"1","21":"{}"})");
}

void feeds() {
  seed("feed", "empty", R"({"Code":0,"Message":"","Url":""})");
  seed("feed", "full", R"({
  "Code": 1, "Message": "OK", "Url": "https://example.org/api",
  "Info": {
    "VersionCode": "1.1", "MustUpdate": false, "UpdateUrl": "https://example.org/update",
    "Events": [
      {"ID": 4, "Link": "https://example.org/e", "ImgUrls": ["https://example.org/a.png",
       "https://example.org/b.jpg"], "Title": "Tết", "Content": "x2", "BonusAdd": 0.5,
       "BonusMulti": 2, "EventType": 1, "BundleId": ""}
    ],
    "Promotes": [
      {"ID": "7", "ImgUrls": ["https://example.org/p.png"], "BundleId": "org.example.game",
       "Link": "https://example.org/p"}
    ]
  }
})");
  seed("feed", "kinds", R"([1, -2.5e3, "3", true, null, {"a": [[], {}]}, "\u00e9\"\\"])");
}

// The first byte chooses the key: 33 for the build's, or a length for a key that follows.
void resources() {
  const ResourceEncoding encoding(settings::ResourceKey);
  seed("resource", "build-key", '\x21' + encoding.encryptData("<svg width=\"60\"/>"));
  seed("resource", "short-key", "\x03key" + stage::xxtea::encipher("\x89PNG\r\n", "key"));
  seed("resource", "name", "\x21images/cards/classic-icon/ace.spades.png");
  seed("resource", "save", "\x21" + encoding.getEncryptSave(R"({"18":"3"})"));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "Usage: fuzz_seeds FOLDER\n";
    return 2;
  }
  root = argv[1];
  savedGames();
  saveFiles();
  feeds();
  resources();
  return 0;
}
