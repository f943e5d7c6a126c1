#pragma once

#include <map>
#include <mutex>
#include <string>

#include "platform/stage/io/FileUtils.hpp"

namespace morvantelisk {

// How the game's files are disguised: resources are enciphered and bear encoded names, and the save
// file is encoded. Start-up installs one with `stage::files().setEncoding`. Any thread may call it.
class ResourceEncoding : public stage::FileEncoding {
public:
  // An empty key leaves its part plain.
  struct Keys {
    std::string dataKey;
    std::string nameKey;
    std::string saveKey;
  };

  explicit ResourceEncoding(Keys keys);

  // One key for all three.
  explicit ResourceEncoding(const std::string& key);

  // Encodes every folder and the file's stem. What follows the file's first dot stays plain.
  std::string getEncryptName(const std::string& name) const override;

  // A marker byte and the ciphertext. Every resource must be stored so: a plain JPEG or MP3 file
  // begins with the same byte, and would be taken for a damaged one.
  std::string encryptData(std::string bytes) const;

  // A file without the marker is plain. One that is cut or damaged is logged and reads as empty.
  std::string decryptData(std::string bytes) const override;

  std::string getEncryptSave(const std::string& text) const override;
  std::string getDecryptSave(const std::string& stored) const override;

private:
  Keys keys_;
  mutable std::mutex mutex_;
  mutable std::map<std::string, std::string> encodedNames_;
};

}  // namespace morvantelisk
