#pragma once

#include <map>
#include <string>

namespace morvantelisk {

// The texts of the persistent values, by their names: "18", "19___0".
using SaveDocument = std::map<std::string, std::string>;

std::string getSaveFilePath();

// Empty if there is no save file, or an empty one. One whose content cannot be decoded is set aside
// under another name first, so that the next write does not destroy what might still be rescued.
// Throws `stage::StartupError` if the file is there but cannot be read, after a few tries where the
// reason may pass, or if it is no regular file or far larger than a save: the file is left as it
// is, for a game that starts without it would soon write over every chip and setting in it.
SaveDocument readSaveFile();

// The file's bytes: one encoded JSON object.
std::string encodeSaveFile(const SaveDocument& document);

// At once, on this thread. On failure, which is logged, the file is as it was.
bool writeSaveFile(const SaveDocument& document);

}  // namespace morvantelisk
