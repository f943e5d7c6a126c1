/*
 * Checks the SHA-1 and MD5 functions against known digests, with lengths chosen around the 64-byte
 * block that both work in. A second test feeds MD5 piece by piece and compares it with the
 * one-call result.
 */
#include <gtest/gtest.h>

#include "libraries/qv-library/src/Classes/hash/Md5.hpp"
#include "libraries/qv-library/src/Classes/hash/Sha1.hpp"

namespace {

TEST(Hashes, MatchThePublishedVectorsAndHoldAtTheBlockBoundaries) {
  // Padding takes one byte and the length eight more, so 55 bytes still fit one block while 56
  // need a second; 119 is the same edge one block later. The last text has bytes above 127, which
  // a signed char would turn negative.
  const struct {
    std::string text;
    const char* sha1;
    const char* md5;
  } cases[] = {
      {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709", "d41d8cd98f00b204e9800998ecf8427e"},
      {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d", "900150983cd24fb0d6963f7d28e17f72"},
      {std::string(55, 'a'), "c1c8bbdc22796e28c0e15163d20899b65621d65a",
       "ef1772b6dff9a122358552954ad0df65"},
      {std::string(56, 'a'), "c2db330f6083854c99d4b5bfb6e8f29f201be699",
       "3b0c8ac703f828b04c6c197006d17218"},
      {std::string(63, 'a'), "03f09f5b158a7a8cdad920bddc29b81c18a551f5",
       "b06521f39153d618550606be297466d5"},
      {std::string(64, 'a'), "0098ba824b5c16427bd7a1122a5a442a25ec644d",
       "014842d480b571495a4a0363793f7367"},
      {std::string(65, 'a'), "11655326c708d70319be2610e8a57d9a5b959d3b",
       "c743a45e0d2e6a95cb859adae0248435"},
      {std::string(119, 'a'), "ee971065aaa017e0632a8ca6c77bb3bf8b1dfc56",
       "8a7bd0732ed6a28ce75f6dabc90e1613"},
      {std::string(1000, 'a'), "291e9a6c66994949b57ba5e650361e98fc36b1ba",
       "cabe45dcc9ae5b66ba86600cca6b8ba8"},
      {"Tiến lên", "3e908eaa02ffa7880ef73651feec167beaf983f8", "ef87a3bbc53708808ff045918bbac6b4"},
  };
  for (const auto& [text, sha1, md5] : cases) {
    EXPECT_EQ(qv::generateSha1(text), sha1) << text.size();
    EXPECT_EQ(qv::generateMd5(text), md5) << text.size();
  }
}

TEST(Hashes, Md5MayBeFedInPieces) {
  qv::detail::MD5 digest;
  // Seven does not divide 64, so pieces straddle the blocks: nine make 63 bytes, and the tenth
  // puts one byte in the first block and six in the next.
  for (int i = 0; i < 20; ++i) digest.update("seven b");
  EXPECT_EQ(digest.hexdigest(), "");
  std::string whole;
  for (int i = 0; i < 20; ++i) whole += "seven b";
  // Finalizing twice must not pad or hash again.
  EXPECT_EQ(digest.finalize().finalize().hexdigest(), qv::generateMd5(whole));
}

}  // namespace
