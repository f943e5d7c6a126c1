#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

// The MD5 digest of the text's bytes, as 32 lower-case hexadecimal digits.
std::string generateMd5(std::string_view text);

namespace detail {

// An MD5 digest that is fed piece by piece.
class MD5 {
public:
  MD5() { init(); }
  // The finished digest of `text`.
  explicit MD5(std::string_view text) : MD5() { update(text).finalize(); }

  void init();
  MD5& update(std::string_view bytes);
  // A second call does nothing.
  MD5& finalize();
  // Empty until `finalize`.
  std::string hexdigest() const;

private:
  using Words = std::array<std::uint32_t, 4>;

  void transform(std::string_view block);
  // Between bytes and little-endian words.
  static std::array<std::uint8_t, 16> encode(const Words& words);
  static std::array<std::uint32_t, 16> decode(std::string_view block);

  Words state_{};
  std::string pending_;
  std::uint64_t length_ = 0;
  bool finalized_ = false;
};

}  // namespace detail
}  // namespace qv
