#include "platform/stage/io/File.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/stage/core/Log.hpp"

namespace stage {
namespace {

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

bool writeAll(const Descriptor& file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file.number(), bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool syncFolderOf(const std::filesystem::path& path) {
  const std::filesystem::path name = path.has_parent_path() ? path.parent_path() : ".";
  const Descriptor folder(open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return folder.isOpen() && fsync(folder.number()) == 0;
}

}  // namespace

std::optional<std::string> readFile(const std::string& path) {
  const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file.isOpen()) return std::nullopt;
  std::string bytes;
  std::array<char, 65536> block;
  while (const ssize_t count = read(file.number(), block.data(), block.size())) {
    if (count < 0 && errno != EINTR) return std::nullopt;
    if (count > 0) bytes.append(block.data(), static_cast<std::size_t>(count));
  }
  return bytes;
}

bool writeFileAtomically(const std::string& path, std::string_view bytes, const WriteFault& fault) {
  const auto allowed = [&](WriteStep step) {
    if (!fault || !fault(step)) return true;
    errno = EIO;
    return false;
  };

  // A name of its own, so that two copies of the game never write into one file.
  std::string temporary = path + ".XXXXXX";
  const Descriptor file(allowed(WriteStep::Create) ? mkostemp(temporary.data(), O_CLOEXEC) : -1);
  const bool replaced = file.isOpen() && allowed(WriteStep::Write) && writeAll(file, bytes) &&
                        allowed(WriteStep::Sync) && fsync(file.number()) == 0 &&
                        allowed(WriteStep::Rename) && rename(temporary.c_str(), path.c_str()) == 0;
  if (replaced && allowed(WriteStep::SyncFolder) && syncFolderOf(path)) return true;

  const std::string reason = std::generic_category().message(errno);
  if (file.isOpen() && !replaced) unlink(temporary.c_str());
  log(LogLevel::Error, "files", "Cannot write ", path, ": ", reason);
  return false;
}

}  // namespace stage
