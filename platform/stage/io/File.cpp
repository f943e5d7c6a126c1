#include "platform/stage/io/File.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/stage/core/Log.hpp"
#include "platform/stage/io/FileWriter.hpp"

namespace stage {
namespace {

namespace fs = std::filesystem;

// What `mkostemp` puts in place of the six X.
constexpr std::string_view TemporarySuffix = ".XXXXXX";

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

bool syncFolderOf(const fs::path& path) {
  const fs::path name = path.has_parent_path() ? path.parent_path() : ".";
  const Descriptor folder(open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return folder.isOpen() && fsync(folder.number()) == 0;
}

bool isTemporaryOf(const std::string& name, const std::string& file) {
  if (name.size() != file.size() + TemporarySuffix.size() || !name.starts_with(file + '.')) {
    return false;
  }
  return std::ranges::all_of(name.substr(file.size() + 1),
                             [](unsigned char letter) { return std::isalnum(letter) != 0; });
}

}  // namespace

FileContents readFileContents(const std::string& path, const ReadFault& fault) {
  // What this process has asked to be written is what it reads.
  FileWriter::waitForWritesOf(path);
  const auto failure = [&](ReadStep step) {
    const int error = fault ? fault(step) : 0;
    if (error != 0) errno = error;
    return error;
  };
  const Descriptor file(failure(ReadStep::Open) ? -1 : open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file.isOpen()) return {.error = errno};
  FileContents contents;
  std::array<char, 65536> block;
  for (;;) {
    const ssize_t count =
        failure(ReadStep::Read) ? -1 : read(file.number(), block.data(), block.size());
    if (count == 0) return contents;
    if (count < 0 && errno != EINTR) return {.error = errno};
    if (count > 0) contents.bytes.append(block.data(), static_cast<std::size_t>(count));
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

  // A name of its own, so that two copies of the game never write into one file.
  std::string temporary = path + std::string(TemporarySuffix);
  const Descriptor file(allowed(WriteStep::Create) ? mkostemp(temporary.data(), O_CLOEXEC) : -1);
  const bool replaced = file.isOpen() && allowed(WriteStep::Write) &&
                        writeAll(file.number(), bytes, ::write) && allowed(WriteStep::Sync) &&
                        fsync(file.number()) == 0 && allowed(WriteStep::Rename) &&
                        rename(temporary.c_str(), path.c_str()) == 0;
  if (replaced && allowed(WriteStep::SyncFolder) && syncFolderOf(path)) return 0;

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

void removeLeftoversOfWrites(const std::string& path) {
  const fs::path target(path);
  const std::string file = target.filename();
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(target.parent_path(), error)) {
    if (!isTemporaryOf(entry.path().filename(), file) || !entry.is_regular_file(error)) continue;
    if (fs::remove(entry.path(), error)) {
      log(LogLevel::Info, "files", "Removed ", entry.path().string(),
          ", left by a write cut short");
    }
  }
}

}  // namespace stage
