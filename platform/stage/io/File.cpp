#include "platform/stage/io/File.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "platform/stage/core/Log.hpp"
#include "platform/stage/io/FileWriter.hpp"

namespace stage {
namespace {

namespace fs = std::filesystem;

// A write's bytes go first to ".NAME.unfinished-" and six letters or digits, in the folder of
// NAME: hidden, and under a name that no player gives a file, so that what a kill leaves of it is
// known for the game's own. `mkostemp` puts the six in place of the X.
constexpr std::string_view TemporaryMark = ".unfinished-";
constexpr std::string_view TemporaryRandom = "XXXXXX";

// Links are followed to the file that they name, which is the one replaced; a loop of them, or one
// too long, is written over as it stands.
fs::path finalTarget(const fs::path& path) {
  constexpr int LongestChain = 40;
  fs::path target = path;
  std::error_code error;
  for (int links = 0; links < LongestChain && fs::is_symlink(target, error); ++links) {
    const fs::path next = fs::read_symlink(target, error);
    if (error) break;
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  return fs::is_symlink(target, error) ? path : target.lexically_normal();
}

// An open file, closed when it goes out of scope.
class Descriptor {
public:
  explicit Descriptor(int number) : number_(number) {}
  Descriptor(const Descriptor&) = delete;
  ~Descriptor() {
    if (isOpen()) close(number_);
  }

  bool isOpen() const { return number_ >= 0; }
  int number() const { return number_; }

private:
  int number_;
};

fs::path folderOf(const fs::path& path) {
  return path.has_parent_path() ? path.parent_path() : ".";
}

bool syncFolderOf(const fs::path& path) {
  const Descriptor folder(open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return folder.isOpen() && fsync(folder.number()) == 0;
}

// The name of the file that a write's temporary was for; empty if `name` is none that a write
// makes.
std::string_view fileOfTemporary(std::string_view name) {
  const std::size_t mark = name.rfind(TemporaryMark);
  if (!name.starts_with('.') || mark == std::string_view::npos || mark < 2 ||
      name.size() != mark + TemporaryMark.size() + TemporaryRandom.size() ||
      !std::ranges::all_of(name.substr(mark + TemporaryMark.size()),
                           [](unsigned char letter) { return std::isalnum(letter) != 0; })) {
    return {};
  }
  return name.substr(1, mark - 1);
}

// Only regular files: a link under such a name is no write's, and what it names may be anyone's.
void removeLeftovers(const fs::path& folder, std::string_view onlyOf) {
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename();
    const std::string_view of = fileOfTemporary(name);
    if (of.empty() || (!onlyOf.empty() && of != onlyOf) ||
        entry.symlink_status(error).type() != fs::file_type::regular) {
      continue;
    }
    if (fs::remove(entry.path(), error)) {
      log(LogLevel::Info, "files", "Removed ", entry.path().string(),
          ", left by a write cut short");
    }
  }
}

}  // namespace

FileContents readFileContents(const std::string& path, const ReadFault& fault, std::size_t limit) {
  // What this process has asked to be written is what it reads.
  FileWriter::waitForWritesOf(path);
  const auto failure = [&](ReadStep step) {
    const int error = fault ? fault(step) : 0;
    if (error != 0) errno = error;
    return error;
  };
  // Without blocking, for a FIFO would wait for a writer for good; what is read is a regular file.
  const Descriptor file(failure(ReadStep::Open)
                            ? -1
                            : open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (!file.isOpen()) return {.error = errno};
  struct stat status {};
  if (fstat(file.number(), &status) != 0) return {.error = errno};
  if (S_ISDIR(status.st_mode)) return {.error = EISDIR};
  if (!S_ISREG(status.st_mode)) return {.error = NotARegularFile};
  if (static_cast<std::uintmax_t>(status.st_size) > limit) return {.error = LargerThanLimit};

  FileContents contents;
  std::array<char, 65536> block;
  for (;;) {
    const ssize_t count =
        failure(ReadStep::Read) ? -1 : read(file.number(), block.data(), block.size());
    if (count == 0) return contents;
    if (count < 0 && errno != EINTR) return {.error = errno};
    if (count < 0) continue;
    // The file may grow while it is read.
    if (contents.bytes.size() + static_cast<std::size_t>(count) > limit) {
      return {.error = LargerThanLimit};
    }
    contents.bytes.append(block.data(), static_cast<std::size_t>(count));
  }
}

std::string describeReadError(int error) {
  switch (error) {
    case NotARegularFile: return "not a regular file";
    case LargerThanLimit: return "larger than allowed";
    default: return std::generic_category().message(error);
  }
}

std::optional<std::string> readFile(const std::string& path) {
  FileContents contents = readFileContents(path);
  if (!contents.isRead()) return std::nullopt;
  return std::move(contents.bytes);
}

bool writeAll(int file, std::string_view bytes, WriteCall call) {
  while (!bytes.empty()) {
    const ssize_t written = call(file, bytes.data(), bytes.size());
    if (written == 0) errno = ENOSPC;
    if (written == 0 || (written < 0 && errno != EINTR)) return false;
    if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

int replaceFile(const std::string& path, std::string_view bytes, const WriteFault& fault) {
  const auto allowed = [&](WriteStep step) {
    if (!fault || !fault(step)) return true;
    errno = EIO;
    return false;
  };

  const fs::path target = finalTarget(path);
  // A name of its own, so that two copies of the game never write into one file.
  std::string temporary = (target.parent_path() / ("." + target.filename().string())).string() +
                          std::string(TemporaryMark) + std::string(TemporaryRandom);
  const Descriptor file(allowed(WriteStep::Create) ? mkostemp(temporary.data(), O_CLOEXEC) : -1);
  const bool replaced = file.isOpen() && allowed(WriteStep::Write) &&
                        writeAll(file.number(), bytes, ::write) && allowed(WriteStep::Sync) &&
                        fsync(file.number()) == 0 && allowed(WriteStep::Rename) &&
                        rename(temporary.c_str(), target.c_str()) == 0;
  if (replaced && allowed(WriteStep::SyncFolder) && syncFolderOf(target)) return 0;

  const int error = errno != 0 ? errno : EIO;
  if (file.isOpen() && !replaced) unlink(temporary.c_str());
  return error;
}

bool writeFileAtomically(const std::string& path, std::string_view bytes, const WriteFault& fault) {
  const int error = replaceFile(path, bytes, fault);
  if (error == 0) return true;
  log(LogLevel::Error, "files", "Cannot write ", path, ": ",
      std::generic_category().message(error));
  return false;
}

void removeLeftoversOfWrites(const std::string& folder) { removeLeftovers(folder, {}); }

void removeLeftoversOfWritesTo(const std::string& path) {
  const fs::path target = finalTarget(path);
  removeLeftovers(folderOf(target), target.filename().native());
}

}  // namespace stage
