/*
 * Splits text at a separator, and turns bytes into hexadecimal text under a repeating key and
 * back. Both directions take their key bytes from keyByte by position, so a text decodes only with
 * the key, and from the starting point, it was encoded with.
 */
#include "app/encoding/NameCipher.hpp"

#include <charconv>
#include <cstdint>

namespace morvantelisk {
namespace {

std::uint8_t keyByte(std::string_view key, std::size_t index) {
  // An empty key is caught first, as the remainder by its size would divide by zero.
  return key.empty() ? 0 : static_cast<std::uint8_t>(key[index % key.size()]);
}

}  // namespace

std::vector<std::string> split_name(std::string_view text, std::string_view separator,
                                    bool keepEmpty) {
  std::vector<std::string> pieces;
  while (!separator.empty()) {
    const std::size_t end = text.find(separator);
    const std::string_view piece = text.substr(0, end);
    // With "/", "a//b" gives "a", "" and "b" if empty pieces are kept, otherwise "a" and "b".
    if (keepEmpty || !piece.empty()) pieces.emplace_back(piece);
    if (end == text.npos) break;
    text.remove_prefix(end + separator.size());
  }
  return pieces;
}

std::string encrypt_name(std::string_view key, std::string_view text) {
  constexpr std::string_view Digits = "0123456789abcdef";
  std::string encoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The letter 'a' (0x61) under the key byte 'k' (0x6b) gives 0x0a, written "0a".
    const auto byte = static_cast<std::uint8_t>(text[i] ^ keyByte(key, i));
    encoded += Digits[byte / 16];
    encoded += Digits[byte % 16];
  }
  return encoded;
}

std::string decrypt_name(std::string_view key, std::string_view text) {
  if (text.size() % 2 != 0) return {};
  std::string decoded;
  for (std::size_t i = 0; i < text.size() / 2; ++i) {
    // Stays 0 if from_chars finds no digit, so the decoded byte is then the key byte itself.
    std::uint8_t byte = 0;
    const char* digits = text.data() + 2 * i;
    std::from_chars(digits, digits + 2, byte, 16);
    decoded += static_cast<char>(byte ^ keyByte(key, i));
  }
  return decoded;
}

}  // namespace morvantelisk
