/*
 * Enciphers a byte string as one block of words under a folded key, and reverses it. `encipher`
 * pads the text to words, puts the byte count in the last one and runs `encipherBlock` over them;
 * `decipher` undoes the cycles and accepts the result only if that count fits the block. Both
 * directions share `mix`, so a change to it, to the cycle count or to the folding makes existing
 * data unreadable.
 */
#include "platform/stage/io/Xxtea.hpp"

#include <algorithm>
#include <bit>
#include <vector>

namespace stage::xxtea {
namespace {

static_assert(std::endian::native == std::endian::little, "Words are copied as they lie in memory");

using Word = std::uint32_t;

constexpr Word Delta = 0x9e3779b9;
constexpr std::size_t SmallestBlock = 2;

// Short blocks get more cycles: 2 words get 32, 52 words get 7, and longer blocks get 6.
Word cycleCount(std::size_t words) { return static_cast<Word>(6 + 52 / words); }

// What is added to word `index` in the cycle of `sum`, given its two neighbours on the ring.
Word mix(Word left, Word right, Word sum, std::size_t index, const Key& key) {
  const Word shifted = ((left >> 5) ^ (right << 2)) + ((right >> 3) ^ (left << 4));
  return shifted ^ ((sum ^ right) + (key[(index ^ (sum >> 2)) & 3] ^ left));
}

Key fold(std::string_view text) {
  Key key{};
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Bytes 16 apart share a place, so the 17th is xored onto the first. The cast keeps a negative
    // `char` from spreading its sign over the higher bits.
    key[i / sizeof(Word) % key.size()] ^= Word{static_cast<std::uint8_t>(text[i])} << (i % 4 * 8);
  }
  return key;
}

// Whole words for the bytes and one more for their count: 5 bytes need 3 words. No bytes would
// need 1, which is raised to 2.
std::size_t blockSize(std::size_t bytes) {
  return std::max((bytes + sizeof(Word) - 1) / sizeof(Word) + 1, SmallestBlock);
}

std::vector<Word> toWords(std::string_view bytes, std::size_t count) {
  std::vector<Word> words(count);
  bytes.copy(reinterpret_cast<char*>(words.data()), bytes.size());
  return words;
}

std::string toBytes(const std::vector<Word>& words, std::size_t count) {
  return {reinterpret_cast<const char*>(words.data()), count};
}

}  // namespace

void encipherBlock(std::span<Word> block, const Key& key) {
  const std::size_t last = block.size() - 1;
  Word left = block[last];
  for (Word cycle = 1; cycle <= cycleCount(block.size()); ++cycle) {
    for (std::size_t i = 0; i <= last; ++i) {
      left = block[i] += mix(left, block[i == last ? 0 : i + 1], cycle * Delta, i, key);
    }
  }
}

// Undoes the cycles from last to first, and within each the words from last to first, so that
// every word meets the same neighbours as when it was enciphered.
void decipherBlock(std::span<Word> block, const Key& key) {
  const std::size_t last = block.size() - 1;
  Word right = block[0];
  for (Word cycle = cycleCount(block.size()); cycle >= 1; --cycle) {
    for (std::size_t i = block.size(); i-- > 0;) {
      right = block[i] -= mix(block[i == 0 ? last : i - 1], right, cycle * Delta, i, key);
    }
  }
}

std::string encipher(std::string_view plain, std::string_view key) {
  std::vector<Word> block = toWords(plain, blockSize(plain.size()));
  block.back() = static_cast<Word>(plain.size());
  encipherBlock(block, fold(key));
  return toBytes(block, block.size() * sizeof(Word));
}

std::optional<std::string> decipher(std::string_view cipher, std::string_view key) {
  const std::size_t words = cipher.size() / sizeof(Word);
  if (cipher.size() % sizeof(Word) != 0 || words < SmallestBlock) return std::nullopt;
  std::vector<Word> block = toWords(cipher, words);
  decipherBlock(block, fold(key));
  // Three words, for example, allow only a count from 5 to 8. This also keeps `toBytes` from
  // reading past the block.
  if (blockSize(block.back()) != words) return std::nullopt;
  return toBytes(block, block.back());
}

}  // namespace stage::xxtea
