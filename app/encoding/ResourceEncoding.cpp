/*
 * Encodes resource names, resource contents and save texts, each with its own key, and an empty
 * key leaves that kind as it is. Names keep their folder structure and extension, and the encoded
 * ones are remembered under a lock.
 */
#include "app/encoding/ResourceEncoding.hpp"

#include <algorithm>
#include <utility>

#include "app/encoding/NameCipher.hpp"
#include "platform/stage/core/Log.hpp"
#include "platform/stage/io/Xxtea.hpp"

namespace morvantelisk {
namespace {

constexpr char Marker = '\xff';

std::string encodePath(const std::string& key, const std::string& path) {
  std::vector<std::string> folders = split_name(path, "/", true);
  // Splitting with empty pieces kept always yields at least one, even for an empty path, so back()
  // is valid.
  const std::string file = std::move(folders.back());
  folders.pop_back();

  std::string encoded;
  for (const std::string& folder : folders) encoded += encrypt_name(key, folder) + '/';
  // Cuts at the first dot: "pack-0.png" keeps ".png" readable, and "a.b.c" keeps ".b.c". Without a
  // dot the whole name is encoded.
  const std::size_t dot = std::min(file.find('.'), file.size());
  return encoded + encrypt_name(key, file.substr(0, dot)) + file.substr(dot);
}

}  // namespace

ResourceEncoding::ResourceEncoding(Keys keys) : keys_(std::move(keys)) {}

ResourceEncoding::ResourceEncoding(const std::string& key) : keys_{key, key, key} {}

std::string ResourceEncoding::getEncryptName(const std::string& name) const {
  if (keys_.nameKey.empty()) return name;
  const std::scoped_lock lock(mutex_);
  // One lookup both finds and inserts. The result is copied out while the lock is still held.
  const auto [entry, isNew] = encodedNames_.try_emplace(name);
  if (isNew) entry->second = encodePath(keys_.nameKey, name);
  return entry->second;
}

std::string ResourceEncoding::encryptData(std::string bytes) const {
  if (keys_.dataKey.empty()) return bytes;
  return Marker + stage::xxtea::encipher(bytes, keys_.dataKey);
}

std::string ResourceEncoding::decryptData(std::string bytes) const {
  // Data without the leading marker counts as plain and comes back unchanged, so both kinds can
  // lie side by side.
  if (keys_.dataKey.empty() || !bytes.starts_with(Marker)) return bytes;
  auto plain = stage::xxtea::decipher(std::string_view(bytes).substr(1), keys_.dataKey);
  if (plain) return std::move(*plain);
  stage::log(stage::LogLevel::Error, "resources",
             "A resource is damaged, or was built with another key");
  return {};
}

std::string ResourceEncoding::getEncryptSave(const std::string& text) const {
  return keys_.saveKey.empty() ? text : encrypt_name(keys_.saveKey, text);
}

std::string ResourceEncoding::getDecryptSave(const std::string& stored) const {
  return keys_.saveKey.empty() ? stored : decrypt_name(keys_.saveKey, stored);
}

}  // namespace morvantelisk
