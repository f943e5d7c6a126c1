// A feed that the game does not control: huge texts, many promotions, large pictures. The frames
// must keep coming whatever it holds.
#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>

#include "Classes/common/feed/AppEvent.hpp"
#include "Classes/common/feed/PictureFetcher.hpp"
#include "Classes/interfaces/home-scene/layer/NotifyDialog.hpp"
#include "libraries/qv-library/src/Classes/hash/Md5.hpp"
#include "platform/stage/io/Image.hpp"
#include "platform/stage/render/Texture.hpp"
#include "platform/stage/widgets/Text.hpp"
#include "tests/support/game/HomeTest.hpp"
#include "tests/support/game/PromotionsFeed.hpp"
#include "tests/support/stage/LoopbackServer.hpp"
#include "tests/support/stage/StageTest.hpp"
#include "tests/support/stage/ThreadTime.hpp"

namespace {

using namespace morvantelisk;
using namespace testing;

// Longer than this between two frames, a player sees the game stop.
constexpr double LongestFrameMs = 100;

// The time that this thread has run, which a busy machine does not stretch as it does the wall's.
double mainThreadMs() {
  return std::chrono::duration<double, std::milli>(support::threadCpuTime()).count();
}

class HostileFeed : public support::HomeTest {
protected:
  support::Launch withFeed(const std::string& feed) {
    return {.feedUrl = server_.serve("/feed", {.body = feed})};
  }

  // Runs frames for `seconds` of game time, and gives the longest that one kept the main thread
  // busy. The harness's wait for the HTTP client before each frame is not the game's, and is left
  // out.
  double longestFrameMs(float seconds) {
    double longest = 0;
    for (float done = 0; done < seconds; done += getFrameTime()) {
      step();
      longest = std::max(longest, mainThreadMs() - frameStart_);
    }
    return longest;
  }

  void beforeFrame() override {
    if (waitForHttp_) GameTest::beforeFrame();
    frameStart_ = mainThreadMs();
  }

  std::string promotions(int count, const support::LoopbackServer::Reply& picture) {
    return support::promotionsFeed(server_, count, picture);
  }

  // Launches, runs for `seconds`, and gives how many pictures this thread decoded meanwhile.
  std::size_t decodedOnThisThread(const support::Launch& how, float seconds) {
    const std::size_t before = stage::Image::decodeCountOnThisThread();
    launch(how);
    run(seconds);
    return stage::Image::decodeCountOnThisThread() - before;
  }

  std::size_t pictureRequests() const {
    return std::ranges::count_if(server_.requests(),
                                 [](const auto& request) { return request.path != "/feed"; });
  }

  std::vector<std::string> cachedPictures() const {
    std::vector<std::string> cached;
    for (const std::string& name : dataFolder.list()) {
      if (name.ends_with(".png") || name.ends_with(".jpg")) cached.push_back(name);
    }
    return cached;
  }

  support::LoopbackServer server_;
  bool waitForHttp_ = true;
  double frameStart_ = 0;
};

// In kilobytes, as the kernel counts the pages in use.
long residentMemory() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
  }
  return 0;
}

std::string quoted(const std::string& text) { return '"' + text + '"'; }

// Noise, which no compression shrinks.
std::string noise(std::size_t bytes) {
  std::mt19937 random(7);
  std::string text(bytes, 0);
  for (char& byte : text) byte = static_cast<char>(random());
  return text;
}

TEST_F(HostileFeed, AHugeNoticeIsCutToItsDialogAndTheFramesKeepComing) {
  std::string words;
  while (words.size() < 600'000) words += "Giải đấu tối nay ";
  for (const std::string& message : {words, std::string(20'000, 'W')}) {
    launch(withFeed(R"({"Code": -1, "Url": "https://example.org", "Message": )" + quoted(message) +
                    "}"));
    EXPECT_LT(longestFrameMs(1), LongestFrameMs);
    // The notice waits for home, and is laid out there.
    declineOffers();
    HomeScene::openScene();
    EXPECT_LT(longestFrameMs(2), LongestFrameMs);
    const auto notice = find<NotifyDialog>();
    ASSERT_TRUE(notice);
    const stage::Text* shown = find<stage::Text>("descriptionLabel");
    ASSERT_TRUE(shown);
    EXPECT_THAT(shown->getString(), EndsWith("…"));
    EXPECT_LT(shown->getString().size(), 2'000u);
    inspectScreen("cut-notice-" + std::to_string(message.size()));
  }
}

TEST_F(HostileFeed, PicturesComeAFewAtATimeAndOnlyForTheFirstPromotions) {
  waitForHttp_ = false;
  launch(withFeed(promotions(100, {.delivery = support::LoopbackServer::Delivery::Never})));
  runUntil([&] { return pictureRequests() >= PictureFetcher::MaxDownloadsAtOnce; });
  run(1);
  EXPECT_EQ(pictureRequests(), PictureFetcher::MaxDownloadsAtOnce);
  quit();
  waitForHttp_ = true;

  const std::string picture = support::plainImage(100, 100, stage::colors::Red).encodePng();
  const std::size_t asked = pictureRequests();
  launch(withFeed(promotions(3'000, {.body = picture})));
  EXPECT_LT(longestFrameMs(2), LongestFrameMs);
  goHome();
  EXPECT_EQ(pictureRequests() - asked, 10u) << "the promotions after the tenth are ignored";
  EXPECT_EQ(cachedPictures().size(), 10u);
  ASSERT_TRUE(find("crossPromotionBtn"));
  EXPECT_TRUE(find("crossPromotionBtn")->isVisible());
}

// The frames' cost, which a busy machine stretches, is measured in bench/; here, the main thread's
// work that the pictures could add: what it decodes, against a launch without a feed.
TEST_F(HostileFeed, HugePicturesAreRefusedAndMemoryComesBack) {
  constexpr float FeedSeconds = 3;
  // Too large to arrive, and small but too large to show.
  const std::string tooLong = noise(15 << 20);
  const std::string tooWide = support::plainImage(4096, 4096, stage::colors::Red).encodePng();
  ASSERT_LT(tooWide.size(), 200'000u);
  for (const std::string* body : {&tooLong, &tooWide}) {
    const std::string feed = promotions(12, {.body = *body});
    launch();
    goHome();
    const long before = residentMemory();
    const std::size_t withoutFeed = decodedOnThisThread({}, FeedSeconds);
    const std::size_t asked = pictureRequests();
    EXPECT_EQ(decodedOnThisThread(withFeed(feed), FeedSeconds), withoutFeed)
        << "the main thread decoded what the feed sent";
    EXPECT_GE(pictureRequests() - asked, PictureFetcher::MaxDownloadsAtOnce);
    EXPECT_THAT(cachedPictures(), IsEmpty());
    EXPECT_LT(residentMemory(), 2 * before);
  }
}

TEST_F(HostileFeed, PicturesAreDecodedAwayFromTheFramesAndOnlyTheCurrentFeedsAreKept) {
  launch();
  const std::size_t withoutFeed = decodedOnThisThread({}, 2);
  dataFolder.write("notes.png", "the player's own");
  // Pictures of feeds gone by.
  for (int stale = 0; stale < 50; ++stale) {
    dataFolder.write(qv::generateMd5("https://example.org/" + std::to_string(stale)) + ".png",
                     "stale");
  }
  const auto here = std::filesystem::directory_iterator(std::filesystem::current_path());
  const auto filesHere = std::distance(begin(here), end(here));
  // Nearly as large as a picture may be, and slow to decode.
  stage::Image large(800, 450);
  const std::string bytes = noise(large.pixels().size());
  std::ranges::copy(bytes, reinterpret_cast<char*>(large.pixels().data()));
  EXPECT_EQ(decodedOnThisThread(withFeed(promotions(10, {.body = large.encodePng()})), 2),
            withoutFeed)
      << "the main thread decoded what the feed sent";
  goHome();
  std::vector<std::string> expected{"notes.png"};
  for (int id = 1; id <= 10; ++id) {
    expected.push_back(
        std::filesystem::path(getImageCachePath(server_.url("/" + std::to_string(id) + ".png")))
            .filename());
  }
  EXPECT_THAT(cachedPictures(), UnorderedElementsAreArray(expected));
  EXPECT_TRUE(stage::textures().find(getImageCachePath(server_.url("/10.png"))))
      << "made a texture as it arrived, not when it is first shown";
  const auto after = std::filesystem::directory_iterator(std::filesystem::current_path());
  EXPECT_EQ(std::distance(begin(after), end(after)), filesHere) << "all is in the data folder";
  ASSERT_TRUE(find("crossPromotionBtn"));
  EXPECT_TRUE(find("crossPromotionBtn")->isVisible());
}

}  // namespace
