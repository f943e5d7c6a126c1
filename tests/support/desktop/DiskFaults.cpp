// Loaded into the real program with LD_PRELOAD: a disk that misbehaves while a file of the folder
// $DISK_FAULTS says so. With `refuse` there, no write of the save can begin (ENOSPC, a full disk);
// with `slow-sync` there, syncing a file takes 20 s.
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

bool isOn(const char* fault) {
  static const char* const folder = std::getenv("DISK_FAULTS");
  return folder && access((std::string(folder) + "/" + fault).c_str(), F_OK) == 0;
}

template <typename Call>
Call next(const char* name) {
  return reinterpret_cast<Call>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int mkostemp(char* pattern, int flags) {
  static const auto call = next<int (*)(char*, int)>("mkostemp");
  if (isOn("refuse") && std::string_view(pattern).find("38KOVO.SAV") != std::string_view::npos) {
    errno = ENOSPC;
    return -1;
  }
  return call(pattern, flags);
}

extern "C" int fsync(int file) {
  static const auto call = next<int (*)(int)>("fsync");
  struct stat status {};
  if (isOn("slow-sync") && fstat(file, &status) == 0 && S_ISREG(status.st_mode)) sleep(20);
  return call(file);
}
