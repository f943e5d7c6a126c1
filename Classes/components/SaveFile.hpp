#pragma once

#include <map>
#include <string>

namespace morvantelisk {

// The texts of the persistent values, by their names: "18", "19___0".
using SaveDocument = std::map<std::string, std::string>;

std::string getSaveFilePath();

// Empty if there is no save file. One that cannot be read or decoded is set aside under another
// name first, so that the next write does not destroy what might still be rescued.
SaveDocument readSaveFile();

// As one encoded JSON object. On failure, which is logged, the file is as it was.
bool writeSaveFile(const SaveDocument& document);

}  // namespace morvantelisk
