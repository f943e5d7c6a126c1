#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Corrected Block TEA (Wheeler and Needham, 1998). It keeps casual eyes off the resources and is
// not meant to keep a secret.
namespace stage::xxtea {

using Key = std::array<std::uint32_t, 4>;

// The cipher itself, in place, on a block of at least two words.
void encipherBlock(std::span<std::uint32_t> block, const Key& key);
void decipherBlock(std::span<std::uint32_t> block, const Key& key);

// One block of little-endian words: the bytes, zeros up to a whole word, and their count. A key of
// any length is folded into 128 bits.
std::string encipher(std::string_view plain, std::string_view key);

// Nothing if the text was cut or damaged, or the key is another: any of them scrambles the count.
std::optional<std::string> decipher(std::string_view cipher, std::string_view key);

}  // namespace stage::xxtea
