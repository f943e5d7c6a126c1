#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Classes/components/DataIds.hpp"
#include "Classes/components/GameData_MRVK.hpp"
#include "Classes/components/SaveFile.hpp"
#include "platform/stage/io/FileWriter.hpp"

namespace morvantelisk {

// The store behind `qv::get` and `qv::set`. It hands the whole save to a writer thread at every
// change, so that the disk never holds up a frame, and answers every read from memory: what is
// missing, damaged or out of range reads as its default. The user's money carries a tag, without
// which it reads as a newcomer's.
class Preferences {
public:
  using PointMode = engine_mrvk::thirteen::PointMode;

  static constexpr long long StartingMoney = 100'000;

  static Preferences& getInstance();

  // Removes what writes cut short left in the data folder, reads the save, and starts answering.
  // Once, at start-up, while the data folder is this process's alone. Throws `stage::StartupError`
  // if the save is there but cannot be read.
  void initialize();

  // Until the disk has seen every change so far. True if the last is on disk.
  bool waitForWrites();
  // Where the last change stands at the end of the run.
  enum class LastSave {
    Kept,
    // The save holds it, but the disk did not confirm that its folder does: a power cut may yet
    // lose it.
    Unconfirmed,
    Lost,
    // `meanwhile` stopped the wait with the write still under way.
    Unfinished,
  };
  // For the end of the run, once no writes are held: waits, and tries a write that failed once
  // more. `meanwhile`, if given, is called now and then while the disk keeps the caller waiting,
  // and false stops the wait.
  LastSave finishWrites(const stage::FileWriter::Meanwhile& meanwhile = {});
  // One more each time the disk begins to refuse the save, after it had taken one.
  unsigned countRefusals() const;
  // How many times the save has been handed to the writer: once for each step that changed it.
  unsigned countWrites() const { return writes_; }
  // Shown each save as it is handed to the writer, encoded as the disk will have it: a kill may
  // leave any of them, so a test can hold each to what a player could have been left with.
  void watchWrites(std::function<void(const std::string& bytes)> watch) {
    watch_ = std::move(watch);
  }

  static std::string computeDataTag(const std::string& value);

  // While one is alive, changes wait in the document, and the file is written once, when the last
  // ends: a crash or a full disk then keeps all of them or none. Values changed in one step go
  // together so. Each must end before the store does.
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
  unsigned writes_ = 0;
  std::function<void(const std::string&)> watch_;
  bool developerMode_ = false;
  std::map<PointMode, GameData_MRVK> savedGames_;
  std::unique_ptr<qv::DataHandler> handler_;
  // Last, so that it writes what is waiting before the rest goes.
  std::unique_ptr<stage::FileWriter> writer_;
};

}  // namespace morvantelisk
