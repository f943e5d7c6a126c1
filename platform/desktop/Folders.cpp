#include "platform/desktop/Folders.hpp"

#include <fcntl.h>
#include <pthread.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/stage/render/View.hpp"

namespace desktop {
namespace {

namespace fs = std::filesystem;
using stage::StartupError;

// Empty unless it is set and absolute, as the XDG rules ask.
fs::path folderInEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value && value[0] == '/' ? value : "";
}

// The descriptors that hold locks. A child shares a lock with the game for as long as it keeps a
// copy of its descriptor, and one may outlive the game, as a browser's opener does: exec closes
// the copies, and a fork without exec closes them at once. The fork waits until no thread is
// changing the list, so that the child finds it whole. The game's own openers are spawned, and
// SDL forks for a message box.
std::mutex heldMutex;
std::vector<int> heldDescriptors;

void closeTheLocksInEveryChild() {
  static std::once_flag once;
  std::call_once(once, [] {
    pthread_atfork([] { heldMutex.lock(); }, [] { heldMutex.unlock(); },
                   [] {
                     // Marked rather than erased, so that a child that goes on frees nothing.
                     for (int& descriptor : heldDescriptors) close(std::exchange(descriptor, -1));
                     heldMutex.unlock();
                   });
  });
}

int openFolder(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  const int descriptor = error || access(folder.c_str(), W_OK) != 0
                             ? -1
                             : open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) {
    throw StartupError("cannot keep the save in " + folder.string() + " (" +
                       (error ? error.message() : std::strerror(errno)) + ")");
  }
  return descriptor;
}

}  // namespace

fs::path findResourceFolder() {
  std::error_code error;
  const fs::path here = fs::read_symlink("/proc/self/exe", error).parent_path();
  const fs::path built = here / "resources";
  const fs::path installed = (here / MORVANTELISK_INSTALLED_RESOURCES).lexically_normal();
  for (const fs::path& folder : {built, installed}) {
    if (fs::is_directory(folder, error)) return folder.lexically_normal();
  }
  throw StartupError("the game's resources are neither in " + built.string() + " nor in " +
                     installed.string());
}

fs::path findIcon() {
  std::error_code error;
  const fs::path here = fs::read_symlink("/proc/self/exe", error).parent_path();
  for (const fs::path& file :
       {here / MORVANTELISK_BUILT_ICON, here / MORVANTELISK_INSTALLED_ICON}) {
    if (fs::is_regular_file(file, error)) return file.lexically_normal();
  }
  return {};
}

fs::path defaultDataFolder() {
  if (const fs::path data = folderInEnvironment("XDG_DATA_HOME"); !data.empty()) {
    return data / "morvantelisk";
  }
  fs::path home = folderInEnvironment("HOME");
  if (const passwd* user = getpwuid(getuid()); home.empty() && user) home = user->pw_dir;
  // Not the working folder, which changes from one start to the next and would lose the save.
  if (home.empty() || !home.is_absolute()) {
    throw StartupError("there is no home folder to keep the save in; give one with --data-dir");
  }
  return home / ".local/share/morvantelisk";
}

DataFolderLock::DataFolderLock(const fs::path& folder) : descriptor_(openFolder(folder)) {
  // A file system without locks is no reason not to play.
  if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(descriptor_);
    throw StartupError("another copy of the game is already using " + folder.string());
  }
  closeTheLocksInEveryChild();
  const std::scoped_lock lock(heldMutex);
  heldDescriptors.push_back(descriptor_);
}

// In a child the copy is closed already.
DataFolderLock::~DataFolderLock() {
  const std::scoped_lock lock(heldMutex);
  if (const auto held = std::ranges::find(heldDescriptors, descriptor_);
      held != heldDescriptors.end()) {
    heldDescriptors.erase(held);
    close(descriptor_);
  }
}

}  // namespace desktop
