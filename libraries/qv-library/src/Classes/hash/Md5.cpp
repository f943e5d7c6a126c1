#include "libraries/qv-library/src/Classes/hash/Md5.hpp"

#include <cmath>

#include "libraries/qv-library/src/Classes/hash/Blocks.hpp"

namespace qv {
namespace detail {

void MD5::init() {
  state_ = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476};
  pending_.clear();
  length_ = 0;
  finalized_ = false;
}

MD5& MD5::update(std::string_view bytes) {
  length_ += bytes.size();
  pending_ += bytes;
  std::size_t done = 0;
  for (; pending_.size() - done >= BlockSize; done += BlockSize) {
    transform(std::string_view(pending_).substr(done, BlockSize));
  }
  pending_.erase(0, done);
  return *this;
}

MD5& MD5::finalize() {
  if (!finalized_) update(paddingFor(length_, std::endian::little));
  finalized_ = true;
  return *this;
}

std::string MD5::hexdigest() const {
  return finalized_ ? convertByteToHexString(encode(state_)) : "";
}

// Four rounds of sixteen steps, as RFC 1321 defines them.
void MD5::transform(std::string_view block) {
  constexpr int Shifts[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};
  const auto words = decode(block);
  Words v = state_;
  for (unsigned i = 0; i < 64; ++i) {
    const auto [a, b, c, d] = v;
    const unsigned round = i / 16;
    const Words mixes{(b & c) | (~b & d), (b & d) | (c & ~d), b ^ c ^ d, c ^ (b | ~d)};
    const Words wordOrder{i, 5 * i + 1, 3 * i + 5, 7 * i};
    const auto sine = static_cast<std::uint32_t>(std::ldexp(std::abs(std::sin(i + 1.0)), 32));
    const std::uint32_t sum = a + mixes[round] + words[wordOrder[round] % 16] + sine;
    v = {d, b + std::rotl(sum, Shifts[round][i % 4]), b, c};
  }
  for (std::size_t i = 0; i < state_.size(); ++i) state_[i] += v[i];
}

std::array<std::uint8_t, 16> MD5::encode(const Words& words) {
  std::array<std::uint8_t, 16> bytes{};
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    bytes[i] = static_cast<std::uint8_t>(words[i / 4] >> 8 * (i % 4));
  }
  return bytes;
}

std::array<std::uint32_t, 16> MD5::decode(std::string_view block) {
  std::array<std::uint32_t, 16> words{};
  for (std::size_t i = 0; i < block.size(); ++i) {
    words[i / 4] |= std::uint32_t{static_cast<std::uint8_t>(block[i])} << 8 * (i % 4);
  }
  return words;
}

}  // namespace detail

std::string generateMd5(std::string_view text) { return detail::MD5(text).hexdigest(); }

}  // namespace qv
