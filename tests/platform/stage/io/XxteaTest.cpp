/*
 * Checks the cipher against a known block, then that whole messages come back under their own key,
 * and that a wrong key, a cut or a changed byte gives nullopt instead of garbage.
 */
#include "platform/stage/io/Xxtea.hpp"

#include <gmock/gmock.h>

namespace stage::xxtea {
namespace {

TEST(Xxtea, MatchesThePublishedVector) {
  std::array<std::uint32_t, 2> block{};
  // The block is enciphered in place.
  encipherBlock(block, {});
  EXPECT_THAT(block, testing::ElementsAre(0x053704ab, 0x575d8c80));
}

TEST(Xxtea, RoundTripsEveryLengthAndOnlyWithTheWholeKey) {
  const std::string key = "a key that is longer than sixteen bytes";
  // Grows from empty to 69 bytes, one a turn, cycling through 0x00, 0x40, 0x80 and 0xC0, so zero
  // and high bytes occur too.
  for (std::string plain; plain.size() < 70; plain += static_cast<char>(plain.size() * 64)) {
    EXPECT_EQ(decipher(encipher(plain, key), key), plain);
    // The keys differ only in their fortieth byte, so a cipher that used just the first sixteen
    // would wrongly succeed.
    EXPECT_EQ(decipher(encipher(plain, key), key + "!"), std::nullopt);
  }
}

TEST(Xxtea, NoticesEveryCutAndEveryDamagedByte) {
  const std::string cipher = encipher(std::string(500, 'x'), "key");
  for (std::size_t i = 0; i < cipher.size(); ++i) {
    std::string damaged = cipher;
    damaged[i] ^= 0x10;
    EXPECT_EQ(decipher(damaged, "key"), std::nullopt) << i;
    EXPECT_EQ(decipher(cipher.substr(0, i), "key"), std::nullopt) << i;
  }
}

}  // namespace
}  // namespace stage::xxtea
