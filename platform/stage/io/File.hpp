#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace stage {

enum class ReadStep { Open, Read };

// Asked before each step of a read; an error number makes the step fail with it, as a broken disk,
// a crowded process or a file of another user's would. 0 lets the step go on.
using ReadFault = std::function<int(ReadStep)>;

// What reading a file gave: its bytes, or the error number of the reason it could not be read.
struct FileContents {
  std::string bytes;
  int error = 0;  // ENOENT if there is no such file

  bool isRead() const { return error == 0; }
};

FileContents readFileContents(const std::string& path, const ReadFault& fault = {});

// The bytes of the file at `path`, as stored; nothing if it is missing or cannot be read.
std::optional<std::string> readFile(const std::string& path);

enum class WriteStep { Create, Write, Sync, Rename, SyncFolder };

// Asked before each step of a write; true makes the step fail, as a full or broken disk would.
using WriteFault = std::function<bool(WriteStep)>;

// Replaces the file at `path` so that a crash or a power cut leaves the old file or the new one,
// never a mixture. A failure is logged and gives false; the old file then still stands, unless only
// the last step failed, which makes the new one durable.
bool writeFileAtomically(const std::string& path, std::string_view bytes,
                         const WriteFault& fault = {});

// As `writeFileAtomically`, without the log: 0, or the error number of the step that failed.
int replaceFile(const std::string& path, std::string_view bytes, const WriteFault& fault = {});

// As the system's `write`; tests pass another.
using WriteCall = ssize_t (*)(int file, const void* bytes, std::size_t count);

// Hands `bytes` to `call` until the open file has taken them all. A call that takes none is a full
// disk rather than a reason to try for ever: false, with errno ENOSPC.
bool writeAll(int file, std::string_view bytes, WriteCall call);

// Removes the temporary files that writes of `path` cut short by a kill left beside it. Only while
// nothing else can be writing that file.
void removeLeftoversOfWrites(const std::string& path);

}  // namespace stage
