#pragma once

#include <bit>
#include <cstdint>
#include <span>
#include <string>

// What SHA-1 and MD5 have in common.
namespace qv::detail {

inline constexpr std::size_t BlockSize = 64;

// What follows a message of `length` bytes so that it ends with a block: a one bit, zeros, and the
// length in bits.
inline std::string paddingFor(std::uint64_t length, std::endian order) {
  constexpr std::size_t LengthBytes = 8;
  std::string padding = "\x80";
  padding.resize(BlockSize - (length + LengthBytes) % BlockSize);
  for (std::size_t i = 0; i < LengthBytes; ++i) {
    const std::size_t byte = order == std::endian::little ? i : LengthBytes - 1 - i;
    padding += static_cast<char>(length * 8 >> 8 * byte);
  }
  return padding;
}

inline std::string convertByteToHexString(std::span<const std::uint8_t> bytes) {
  constexpr const char* Digits = "0123456789abcdef";
  std::string text;
  for (const std::uint8_t byte : bytes) text += {Digits[byte >> 4], Digits[byte & 15]};
  return text;
}

}  // namespace qv::detail
