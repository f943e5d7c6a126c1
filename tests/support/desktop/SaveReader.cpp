// Reads a save file as the game would at its next start, and prints what the game would find:
//
//   save_reader SAVE              money 150000 / continue 1 / game 0x… 0x… 0x… 0x… next 2 over 0
//                                 / held 39
//   save_reader SAVE EARLIER      the same, and fails unless SAVE's game goes on from EARLIER's
//
// It fails, saying why, on a save that the game would set aside, a money without its tag, and a
// game offered for continuing that cannot be read or is over. The files themselves are not touched.
#include <cstdio>
#include <iostream>
#include <optional>
#include <stdexcept>

#include "BuildSettings.hpp"
#include "Classes/components/Preferences.hpp"
#include "app/encoding/ResourceEncoding.hpp"
#include "platform/stage/core/Shared.hpp"
#include "platform/stage/io/File.hpp"
#include "platform/stage/io/FileUtils.hpp"
#include "tests/support/stage/TemporaryFolder.hpp"

namespace {

using namespace morvantelisk;
using engine_mrvk::core::SeatCount;
using engine_mrvk::thirteen::State;
using PointMode = Preferences::PointMode;

struct Reading {
  long long money = 0;
  bool canContinue = false;
  std::optional<State> game;
};

[[noreturn]] void fail(const std::string& path, const std::string& why) {
  throw std::runtime_error(path + ": " + why);
}

Reading read(const std::string& path) {
  const std::optional<std::string> bytes = stage::readFile(path);
  if (!bytes) fail(path, "cannot be opened");

  // The reader sets a damaged file aside, so it reads a copy.
  const support::TemporaryFolder folder;
  folder.write("38KOVO.SAV", *bytes);
  stage::destroySharedObjects();
  stage::files().setWritablePath(folder.path());
  stage::files().setEncoding(std::make_shared<ResourceEncoding>(settings::ResourceKey));

  const SaveDocument document = readSaveFile();
  if (folder.list() != std::vector<std::string>{"38KOVO.SAV"}) fail(path, "was set aside");
  if (document.empty()) fail(path, "holds nothing");

  const std::string moneyName =
      std::to_string(data::Money::Id) + data::Money::Format::createKey(UserSeat);
  // A newcomer's money is not written until it changes.
  const auto money = document.find(moneyName);
  const std::string amount = money == document.end()
                                 ? std::to_string(Preferences::StartingMoney)
                                 : money->second.substr(0, money->second.find('_'));
  if (money != document.end() &&
      money->second != amount + "_" + Preferences::computeDataTag(amount)) {
    fail(path, "has money without its tag: " + money->second);
  }

  Preferences& store = Preferences::getInstance();
  store.initialize();
  Reading reading{.money = qv::get<data::Money>(UserSeat),
                  .canContinue = qv::get<data::CanContinue>()};
  if (std::to_string(reading.money) != amount) fail(path, "reads its money as another amount");
  if (const GameData_MRVK* game = store.getLastSavedGame(PointMode::CountCard)) {
    reading.game = *game->getThirteenState();
    if (reading.canContinue && reading.game->isOver()) fail(path, "offers a finished game");
  }
  const auto offered = document.find(std::to_string(data::CanContinue::Id));
  if (offered != document.end() && offered->second == "1" && !reading.canContinue) {
    fail(path, "offers a game that cannot be read");
  }
  stage::destroySharedObjects();
  return reading;
}

// Cards only ever leave a hand, and the seat to move is one that still holds some.
bool goesOn(const State& later, const State& earlier) {
  if (later == earlier || later.getPointMode() != earlier.getPointMode()) return false;
  for (unsigned seat = 0; seat < SeatCount; ++seat) {
    if (!earlier.getCollection(seat).contains(later.getCollection(seat))) return false;
  }
  return true;
}

void print(const Reading& reading) {
  std::printf("money %lld\ncontinue %d\n", reading.money, reading.canContinue ? 1 : 0);
  if (!reading.game) {
    std::printf("game none\n");
    return;
  }
  const State& game = *reading.game;
  std::printf("game");
  for (unsigned seat = 0; seat < SeatCount; ++seat) {
    std::printf(" %#llx", static_cast<unsigned long long>(game.getCollection(seat).getMask()));
  }
  std::printf(" next %u over %d\n", game.getNextPlayerIndex(), game.isOver() ? 1 : 0);
  unsigned held = 0;
  for (unsigned seat = 0; seat < SeatCount; ++seat) held += game.getCollection(seat).size();
  std::printf("held %u\n", held);
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc != 2 && argc != 3) {
    std::cerr << "usage: save_reader SAVE [EARLIER]\n";
    return EXIT_FAILURE;
  }
  const Reading reading = read(argv[1]);
  print(reading);
  if (argc == 3) {
    const Reading earlier = read(argv[2]);
    if (!earlier.canContinue || !earlier.game) fail(argv[2], "offers no game to go on with");
    if (!reading.game || !goesOn(*reading.game, *earlier.game)) {
      fail(argv[1], std::string("does not go on with the game of ") + argv[2]);
    }
  }
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::cerr << "save_reader: " << error.what() << '\n';
  return EXIT_FAILURE;
}
