/*
 * Sends canned HTTP replies from a loopback server through WebService and checks what arrives in
 * Config, in the image cache and at the event listeners. A request is started first and handled
 * during the next step, where beforeFrame waits for HTTP to finish, so results are checked after
 * step returns. The temporary folder is the writable path, so cached pictures can be listed and
 * compared.
 */
#include "Classes/common/feed/Config.hpp"
#include "Classes/common/feed/WebService.hpp"
#include "libraries/qv-library/src/Classes/hash/Md5.hpp"
#include "platform/stage/io/FileUtils.hpp"
#include "platform/stage/render/View.hpp"
#include "tests/support/stage/LoopbackServer.hpp"
#include "tests/support/stage/StageTest.hpp"

namespace {

using namespace morvantelisk;
using Server = support::LoopbackServer;
using testing::ElementsAre;
using testing::Key;

class Feed : public support::StageTest {
protected:
  // Members are built before this body runs, so the cache folder already has its path.
  Feed() { stage::files().setWritablePath(cache.path()); }

  void beforeFrame() override { stage::http().waitUntilIdle(); }
  static Config& config() { return Config::getInstance(); }

  // Whether the answer was announced.
  bool fetch(Server::Reply reply) {
    bool announced = false;
    const auto listener = stage::events().listen(ConfigDoneEvent, [&](auto) { announced = true; });
    WebService::gI().setFeedUrl(server.serve("/feed", std::move(reply)));
    WebService::gI().verify();
    step();
    return announced;
  }

  Server server;
  support::TemporaryFolder cache;
};

TEST_F(Feed, AGoodAnswerIsAppliedLenientlyAndBadEntriesAreSkipped) {
  // Values of a neighbouring kind are converted: "-1" to -1, 5 to "5", 1 to true. The entries 3, 8
  // and 9 are dropped for not being an object, having no ImgUrls, or having one that is no array.
  // ID 7.9 is cut to 7 and replaces the earlier 7.
  EXPECT_TRUE(fetch({.body = R"({"Code": "-1", "Message": 5, "Info": {
      "VersionCode": "1.1", "MustUpdate": 1, "Promotes": [
        {"ID": 7, "Title": "old", "ImgUrls": []}, 3, {"ID": 8}, {"ID": 9, "ImgUrls": "x"},
        {"ID": 7.9, "Title": "new", "ImgUrls": ["b", "a.jpg", "b"]},
        {"ID": 2, "ImgUrls": []}]}})"}));
  EXPECT_EQ(config().getApiStatusCode(), -1);
  EXPECT_EQ(config().getApiMessage(), "5");
  const AppVersion version = config().getAppVersion();
  EXPECT_TRUE(version.mustUpdate);
  ASSERT_THAT(version.promotes, ElementsAre(Key(2), Key(7)));
  const AppEvent& entry = version.promotes.at(7);
  EXPECT_EQ(entry.title, "new");
  // The addresses b, a.jpg, b are reduced to two and sorted, so index 0 is a.jpg, 1 is b, and 2 is
  // past the end and gives an empty path.
  EXPECT_EQ(entry.getImgPath(0), cache.path() + qv::generateMd5("a.jpg") + ".png");
  EXPECT_EQ(entry.getImgPath(1), cache.path() + qv::generateMd5("b") + ".jpg");
  EXPECT_EQ(entry.getImgPath(2), "");
  // Promote 2 has no pictures to wait for, while those of 7 were not downloaded.
  EXPECT_TRUE(config().isAppPromoteReady(2));
  EXPECT_FALSE(config().isAppPromoteReady(7) || config().isAppEventReady(2));

  // An answer without Info leaves the version from the earlier one.
  fetch({.body = R"({"Code": 0})"});
  EXPECT_EQ(config().getAppVersion().versionCode, "1.1");
}

TEST_F(Feed, HostileAnswersChangeNothing) {
  const std::string quit = R"({"Code": -2})";
  // The flag tells whether the answer is announced: a body that arrives whole is, even when
  // unusable, but a cut transfer, a redirect to a local file or a reply without a body is not.
  const std::pair<Server::Reply, bool> cases[] = {
      {{.status = 503, .body = R"({"Code": 503})"}, true},
      {{.body = "<html>Sign in</html>"}, true},
      {{.body = R"({"Message": "no code"})"}, true},
      {{.body = "[" + quit + "]"}, true},
      {{.body = std::string(100'000, '[')}, true},
      {{.body = quit + "    ", .delivery = Server::Delivery::CutShort}, false},
      {{.status = 302, .location = "file:///etc/passwd"}, false},
      {{}, false},
  };
  for (const auto& [reply, announced] : cases) {
    EXPECT_EQ(fetch(reply), announced) << reply.body.substr(0, 30);
    EXPECT_EQ(config().getApiStatusCode(), 0);
    EXPECT_EQ(config().getApiMessage(), "");
  }
}

TEST_F(Feed, OnlyAWholePictureIsCachedAndAnnounced) {
  const std::string png = support::plainImage(8, 8, stage::colors::Red).encodePng();
  std::vector<int> ids;
  const auto listener = stage::events().listen(
      PromoteImageDoneEvent, [&](const void* id) { ids.push_back(*static_cast<const int*>(id)); });
  const Server::Reply replies[] = {{.body = "<html>"},
                                   {.body = png.substr(0, png.size() / 2)},
                                   {.body = png, .delivery = Server::Delivery::CutShort},
                                   {.status = 404, .body = png},
                                   {.body = png}};
  const std::string path = getImageCachePath(server.url("/a.png"));
  for (int id = 0; const auto& reply : replies) {
    // Checked before each download, so a file left by a rejected reply would be found here; only
    // the fifth reply, id 4, is accepted.
    EXPECT_THAT(cache.list(), testing::IsEmpty());
    WebService::gI().downloadImg(server.serve("/a.png", reply), id++, path, false);
    step();
  }
  EXPECT_THAT(ids, ElementsAre(4));
  EXPECT_EQ(stage::files().read(path), png);
}

TEST_F(Feed, WithoutASettingThePackageFollowsTheWindow) {
  for (const auto& [height, package] : {std::pair{478, ResourcesPackage::Low},
                                        {480, ResourcesPackage::High},
                                        {960, ResourcesPackage::Highest}}) {
    stage::director().getView()->resizeWindow(1920, height);
    EXPECT_EQ(Config::getResourcesPackage(0), package);
  }
}

}  // namespace
