// Deciphers and decodes whatever lies where a resource or an encoded name should be, and checks
// that enciphering and encoding are undone exactly. The first byte chooses a key: the build's own,
// or a prefix of the input of up to 32 bytes, so that keys of every length are tried.

#include <string>
#include <vector>

#include "BuildSettings.hpp"
#include "app/encoding/NameCipher.hpp"
#include "app/encoding/ResourceEncoding.hpp"
#include "platform/stage/io/Xxtea.hpp"
#include "tests/fuzz/Fuzzing.hpp"

namespace {

using namespace morvantelisk;
using fuzzing::require;

// Undoes `getEncryptName`: every piece but the last is encoded whole, the last up to its first dot.
std::string decodedPath(const std::string& key, const std::string& encoded) {
  std::vector<std::string> pieces = split_name(encoded, "/", true);
  const std::string file = std::move(pieces.back());
  pieces.pop_back();
  std::string path;
  for (const std::string& piece : pieces) path += decrypt_name(key, piece) + '/';
  const std::size_t dot = std::min(file.find('.'), file.size());
  return path + decrypt_name(key, file.substr(0, dot)) + file.substr(dot);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::watchAssertions();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input = fuzzing::asText(data, size);
  if (input.empty()) return 0;
  const std::size_t keyLength = static_cast<std::uint8_t>(input[0]) % 34;
  input.remove_prefix(1);
  std::string key = settings::ResourceKey;
  if (keyLength < 33) {
    key = input.substr(0, keyLength);
    input.remove_prefix(std::min(keyLength, input.size()));
  }
  const std::string text(input);

  // The cipher alone: anything may be offered to it, and what it makes it takes back.
  if (const auto plain = stage::xxtea::decipher(text, key)) {
    require(plain->size() + 4 <= text.size(), "the plain text is shorter than the block");
  }
  require(stage::xxtea::decipher(stage::xxtea::encipher(text, key), key) == text,
          "decipher(encipher(x)) == x");

  // As the game reads its files, with one key for all three parts.
  const ResourceEncoding encoding(key);
  const std::string read = encoding.decryptData(text);
  require(key.empty() || text.starts_with('\xff') || read == text, "a plain file reads as it is");
  require(encoding.decryptData(encoding.encryptData(text)) == text, "resources come back whole");

  require(encoding.getDecryptSave(encoding.getEncryptSave(text)) == text, "saves come back whole");
  encoding.getDecryptSave(text);
  decrypt_name(key, text);

  const std::string name = encoding.getEncryptName(text);
  require(encoding.getEncryptName(text) == name, "a name is encoded the same each time");
  require(key.empty() ? name == text : decodedPath(key, name) == text, "names come back whole");
  return 0;
}
