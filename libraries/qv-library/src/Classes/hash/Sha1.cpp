#include "libraries/qv-library/src/Classes/hash/Sha1.hpp"

#include "libraries/qv-library/src/Classes/hash/Blocks.hpp"

namespace qv {
namespace {

using Word = std::uint32_t;
using State = std::array<Word, 5>;

// The letters are those of FIPS 180.
void digestBlock(State& state, std::string_view block) {
  std::array<Word, 80> w{};
  for (std::size_t i = 0; i < block.size(); ++i) {
    w[i / 4] = w[i / 4] << 8 | static_cast<std::uint8_t>(block[i]);
  }
  for (std::size_t t = 16; t < w.size(); ++t) {
    w[t] = std::rotl(w[t - 3] ^ w[t - 8] ^ w[t - 14] ^ w[t - 16], 1);
  }

  State v = state;
  for (std::size_t t = 0; t < w.size(); ++t) {
    const auto [a, b, c, d, e] = v;
    const Word mixed = t < 20   ? ((b & c) | (~b & d)) + 0x5A827999
                       : t < 40 ? (b ^ c ^ d) + 0x6ED9EBA1
                       : t < 60 ? ((b & c) | (b & d) | (c & d)) + 0x8F1BBCDC
                                : (b ^ c ^ d) + 0xCA62C1D6;
    v = {std::rotl(a, 5) + mixed + e + w[t], a, std::rotl(b, 30), c, d};
  }
  for (std::size_t i = 0; i < state.size(); ++i) state[i] += v[i];
}

}  // namespace

std::array<std::uint8_t, 20> detail::calc(std::string_view data) {
  const std::string message = std::string(data) + paddingFor(data.size(), std::endian::big);
  State state{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
  for (std::size_t at = 0; at < message.size(); at += BlockSize) {
    digestBlock(state, std::string_view(message).substr(at, BlockSize));
  }
  std::array<std::uint8_t, 20> digest{};
  for (std::size_t i = 0; i < digest.size(); ++i) {
    digest[i] = static_cast<std::uint8_t>(state[i / 4] >> 8 * (3 - i % 4));
  }
  return digest;
}

std::string generateSha1(std::string_view text) {
  return detail::convertByteToHexString(detail::calc(text));
}

}  // namespace qv
