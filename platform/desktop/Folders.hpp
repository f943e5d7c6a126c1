#pragma once

#include <filesystem>

namespace desktop {

// Beside the program in a build folder, or under share/ where it is installed.
// Throws `stage::StartupError` if it is in neither place.
std::filesystem::path findResourceFolder();

// The game's icon, beside the program in a build folder or where it is installed; empty if it is in
// neither place.
std::filesystem::path findIcon();

// morvantelisk/ under the XDG data folder. Throws `stage::StartupError` if there is none, for want
// of both HOME and a home folder in the password file.
std::filesystem::path defaultDataFolder();

// Keeps a data folder for this process alone, so that two copies of the game never write over each
// other's save. The system lets go of it however the process ends, and no child of the process,
// forked or started, holds it: one may outlive the game.
class DataFolderLock {
public:
  // Creates the folder if need be. Throws `stage::StartupError` if it cannot be used or is taken.
  explicit DataFolderLock(const std::filesystem::path& folder);
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;
  ~DataFolderLock();

private:
  int descriptor_;
};

}  // namespace desktop
