#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <limits>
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
  int error = 0;  // ENOENT if there is no such file; or one of the two below

  bool isRead() const { return error == 0; }
};

// Reasons for which a read is refused that the system has no error number for.
constexpr int NotARegularFile = -1;  // a FIFO, a device, a socket
constexpr int LargerThanLimit = -2;

// Reads a regular file, never blocking on one that is not, and not past `limit` bytes. A folder
// gives EISDIR.
FileContents readFileContents(const std::string& path, const ReadFault& fault = {},
                              std::size_t limit = std::numeric_limits<std::size_t>::max());

// The system's words for an error number, or ours for the two above.
std::string describeReadError(int error);

// The bytes of the file at `path`, as stored; nothing if it is missing or cannot be read.
std::optional<std::string> readFile(const std::string& path);

enum class WriteStep { Create, Write, Sync, Rename, SyncFolder };

// Asked before each step of a write; true makes the step fail, as a full or broken disk would.
using WriteFault = std::function<bool(WriteStep)>;

// Replaces the file at `path` so that a crash or a power cut leaves the old file or the new one,
// never a mixture. A link is kept, and the file that it names is replaced. A failure is logged and
// gives false; the old file then still stands, unless only the last step failed, which makes the
// new one durable.
bool writeFileAtomically(const std::string& path, std::string_view bytes,
                         const WriteFault& fault = {});

// As `writeFileAtomically`, without the log: 0, or the error number of the step that failed.
int replaceFile(const std::string& path, std::string_view bytes, const WriteFault& fault = {});

// As the system's `write`; tests pass another.
using WriteCall = ssize_t (*)(int file, const void* bytes, std::size_t count);

// Hands `bytes` to `call` until the open file has taken them all. A call that takes none is a full
// disk rather than a reason to try for ever: false, with errno ENOSPC.
bool writeAll(int file, std::string_view bytes, WriteCall call);

// Removes the temporary files that writes cut short by a kill left in `folder`, whatever file they
// were for, and nothing else. Only while nothing else can be writing there.
void removeLeftoversOfWrites(const std::string& folder);

// Removes likewise what writes of the file at `path` left beside it or, if it is a link, beside the
// file that it names, which may lie in any folder of the player's: there, only this file's
// leftovers. Only while nothing else can be writing that file.
void removeLeftoversOfWritesTo(const std::string& path);

}  // namespace stage
