#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace stage {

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

}  // namespace stage
