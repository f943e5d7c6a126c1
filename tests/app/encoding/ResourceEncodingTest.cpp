/*
 * Checks how names, saves and resource bytes are enciphered: first on plain strings, then through
 * ResourceEncoding, and last through a FileUtils that reads from a temporary folder. The fixture
 * stores files under enciphered names and the tests ask for them by plain ones.
 */
#include "app/encoding/ResourceEncoding.hpp"

#include <gmock/gmock.h>

#include "app/encoding/NameCipher.hpp"
#include "tests/support/stage/LogCapture.hpp"
#include "tests/support/stage/TemporaryFolder.hpp"

namespace morvantelisk {
namespace {

using testing::ElementsAre;
using Keys = ResourceEncoding::Keys;

TEST(NameCipher, SplitsAtWholeSeparators) {
  // A lone colon doesn't split. The flag decides whether the empty parts between and after
  // separators are kept.
  EXPECT_THAT(split_name("a::::b:c::", "::", true), ElementsAre("a", "", "b:c", ""));
  EXPECT_THAT(split_name("a::::b:c::", "::", false), ElementsAre("a", "b:c"));
  EXPECT_THAT(split_name("", "/", true), ElementsAre(""));
  EXPECT_THAT(split_name("a", "", true), ElementsAre());
}

TEST(NameCipher, EveryByteIsTwoDigitsAndComesBack) {
  // Each byte is XORed with the key, which repeats: 41 ^ 41 = 00, 6a ^ 42 = 28, then ff ^ 41 = be.
  // Capital digits are read too.
  EXPECT_EQ(encrypt_name("AB", "Aj\xff"), "0028be");
  EXPECT_EQ(decrypt_name("AB", "0028BE"), "Aj\xff");
  // An odd count of digits gives nothing, while characters that are no hex digits still give one
  // byte for each pair.
  EXPECT_EQ(decrypt_name("AB", "0028b"), "");
  EXPECT_EQ(decrypt_name("AB", "zz-1").size(), 2u);

  std::string everyByte;
  for (int byte = 0; byte < 256; ++byte) everyByte += static_cast<char>(byte);
  EXPECT_EQ(decrypt_name("key", encrypt_name("key", everyByte)), everyByte);
}

TEST(ResourceEncoding, EncodesFoldersAndStemsButNotExtensions) {
  const ResourceEncoding encoding(Keys{.nameKey = "AB"});
  // The key starts afresh in each folder and stem, so a leading "b" is 62 ^ 41 = 23 in "ba" and in
  // "/a//b/" alike. A folder's dot is enciphered (6c in "a.b"), but in the last part everything
  // from the first dot on is kept.
  const std::pair<const char*, const char*> cases[] = {
      {"ab/a.b/ba.plist", "2020/206c23/2323.plist"},
      {"a.tar.gz", "20.tar.gz"},
      {".hidden", ".hidden"},
      {"/a//b/", "/20//23/"},
      {"a.tar.gz", "20.tar.gz"},
      {"", ""},
  };
  for (const auto& [name, stored] : cases) EXPECT_EQ(encoding.getEncryptName(name), stored);
}

TEST(ResourceEncoding, EachKeyGovernsItsOwnPart) {
  const ResourceEncoding save(Keys{.saveKey = "AB"});
  // 7b ^ 41 = 3a and 7d ^ 42 = 3f. The parts whose keys are left out pass through unchanged.
  EXPECT_EQ(save.getEncryptSave("{}"), "3a3f");
  EXPECT_EQ(save.getDecryptSave("3a3f"), "{}");
  EXPECT_EQ(save.getEncryptName("a/b.png"), "a/b.png");
  EXPECT_EQ(save.encryptData("\xff\xd8"), "\xff\xd8");
  EXPECT_EQ(save.decryptData("\xff\xd8"), "\xff\xd8");

  const ResourceEncoding data(Keys{.dataKey = "AB"});
  EXPECT_EQ(data.getEncryptSave("{}"), "{}");
  EXPECT_EQ(data.getDecryptSave("{}"), "{}");
}

// The resources lie inside the writable folder, where the two are hardest to tell apart.
struct EncodedFiles : testing::Test {
  EncodedFiles() {
    files.setResourceRoot(folder.path() + "resources");
    files.setWritablePath(folder.path());
    files.setEncoding(encoding);
    files.addSearchPath("main");
    files.setSearchResolutionsOrder({"hd"});
  }

  void store(const std::string& name, const std::string& bytes) {
    // Only the name is enciphered here; a test that wants enciphered bytes passes them in that
    // form.
    folder.write("resources/" + encoding->getEncryptName(name), bytes);
  }

  const std::string jpeg = "\xff\xd8 and so on";
  support::LogCapture log;
  support::TemporaryFolder folder;
  std::shared_ptr<ResourceEncoding> encoding = std::make_shared<ResourceEncoding>("key");
  stage::FileUtils files;
};

TEST_F(EncodedFiles, ResourcesAreFoundByTheirPlainNamesAndDeciphered) {
  store("main/tables/hd/felt.jpg", encoding->encryptData(jpeg));
  store("main/notes.txt", "plain");
  EXPECT_EQ(files.read("tables/felt.jpg"), jpeg);
  // A full path inside the resources is deciphered just as a plain name is.
  EXPECT_EQ(files.read(files.fullPath("tables/felt.jpg")), jpeg);
  EXPECT_EQ(files.read("notes.txt"), "plain");
}

TEST_F(EncodedFiles, ThePlayersFilesAreLeftAloneUnlessAsked) {
  // This file lies in the writable folder but outside the resources, so its bytes come back as
  // they are, though it is a picture.
  EXPECT_EQ(files.read(folder.write("download.png", jpeg)), jpeg);
  EXPECT_EQ(files.getEncryptSave("{}"), "1018");
  EXPECT_EQ(files.getDecryptSave("1018"), "{}");
}

TEST_F(EncodedFiles, ADamagedResourceIsEmptyAndLogged) {
  store("cut.jpg", encoding->encryptData(jpeg).substr(0, 13));
  store("marker.jpg", "\xff");
  EXPECT_EQ(files.read("cut.jpg"), "");
  EXPECT_EQ(files.read("marker.jpg"), "");
  EXPECT_EQ(log.messages(stage::LogLevel::Error).size(), 2u);
}

}  // namespace
}  // namespace morvantelisk
