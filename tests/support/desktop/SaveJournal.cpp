// Loaded into the real program with LD_PRELOAD. Each time the game puts a save in place, a second
// name for the very bytes goes into the folder $SAVE_JOURNAL, numbered from 000001; and once the
// save is in place, an empty NUMBER.placed beside it. What a test finds after a crash can then be
// compared with what was written, and with nothing else.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace {

using Rename = int (*)(const char*, const char*);

// Entries of earlier runs are kept, and counted on.
unsigned countEntries(const char* journal) {
  unsigned count = 0;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(journal, error)) {
    if (entry.path().extension().empty()) ++count;
  }
  return count;
}

std::string entryName(const char* journal, unsigned number) {
  char name[16];
  std::snprintf(name, sizeof name, "/%06u", number);
  return journal + std::string(name);
}

}  // namespace

// The game puts its save in place from one thread alone, its writer's.
extern "C" int rename(const char* from, const char* to) {
  static const auto next = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
  static const char* const journal = std::getenv("SAVE_JOURNAL");
  static unsigned number = journal ? countEntries(journal) : 0;
  if (!journal || !std::string_view(to).ends_with("/38KOVO.SAV")) return next(from, to);

  const std::string entry = entryName(journal, ++number);
  if (link(from, entry.c_str()) != 0) std::abort();
  const int result = next(from, to);
  if (result == 0) {
    const int placed = open((entry + ".placed").c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
    if (placed < 0) std::abort();
    close(placed);
  }
  return result;
}
