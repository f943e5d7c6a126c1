#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Classes/components/DataIds.hpp"
#include "Classes/components/GameData_MRVK.hpp"
#include "Classes/components/SaveFile.hpp"

namespace morvantelisk {

// The store behind `qv::get` and `qv::set`. It writes the save file at every change, and answers
// every read: what is missing, damaged or out of range reads as its default. The user's money
// carries a tag, without which it reads as a newcomer's.
class Preferences {
public:
  using PointMode = engine_mrvk::thirteen::PointMode;

  static constexpr long long StartingMoney = 100'000;

  static Preferences& getInstance();

  // Reads the save file and starts answering. Once, at start-up.
  void initialize();

  static std::string computeDataTag(const std::string& value);

  // While one is alive, changes wait in the document, and the file is written once, when the last
  // ends: a crash then finds all of them or none. Each must end before the store does.
  class HeldWrites {
  public:
    HeldWrites();
    HeldWrites(const HeldWrites&) = delete;
    HeldWrites& operator=(const HeldWrites&) = delete;
    ~HeldWrites();
  };

  // One game for each point mode. Those of the score and count-card modes outlast the run.
  void saveGame(PointMode mode, const GameData_MRVK& game);
  bool hasSavedGame(PointMode mode) const { return savedGames_.contains(mode); }
  // Null if there is none; valid until the next change to that mode's game.
  const GameData_MRVK* getLastSavedGame(PointMode mode) const;
  // For this run only.
  void clearSavedGame(PointMode mode) { savedGames_.erase(mode); }

private:
  void onSaving(unsigned id, const std::string& key, const std::string& value);
  bool onLoading(unsigned id, const std::string& key, std::string& value) const;
  std::string readUserMoney() const;
  const std::string* find(const std::string& name) const;
  void flush(const SaveDocument& changes);
  void loadLastSavedGame();

  SaveDocument document_;
  bool unwritten_ = false;  // the document is ahead of the file
  unsigned heldWrites_ = 0;
  bool developerMode_ = false;
  std::map<PointMode, GameData_MRVK> savedGames_;
  std::unique_ptr<qv::DataHandler> handler_;
};

}  // namespace morvantelisk
