// A feed that the game does not control: huge texts, many promotions, large pictures. The frames
// must keep coming whatever it holds.
#include <gmock/gmock.h>

#include <chrono>

#include "Classes/interfaces/home-scene/layer/NotifyDialog.hpp"
#include "platform/stage/widgets/Text.hpp"
#include "tests/support/game/HomeTest.hpp"
#include "tests/support/stage/LoopbackServer.hpp"

namespace {

using namespace morvantelisk;
using namespace testing;

// Longer than this between two frames, a player sees the game stop.
constexpr double LongestFrameMs = 100;

class HostileFeed : public support::HomeTest {
protected:
  support::Launch withFeed(const std::string& feed) {
    return {.feedUrl = server_.serve("/feed", {.body = feed})};
  }

  // Runs frames for `seconds` of game time, and gives the longest that one took on the wall.
  double longestFrameMs(float seconds) {
    double longest = 0;
    for (float done = 0; done < seconds; done += getFrameTime()) {
      const auto start = std::chrono::steady_clock::now();
      step();
      const std::chrono::duration<double, std::milli> took =
          std::chrono::steady_clock::now() - start;
      longest = std::max(longest, took.count());
    }
    return longest;
  }

  support::LoopbackServer server_;
};

std::string quoted(const std::string& text) { return '"' + text + '"'; }

TEST_F(HostileFeed, AHugeNoticeIsCutToItsDialogAndTheFramesKeepComing) {
  std::string words;
  while (words.size() < 600'000) words += "Giải đấu tối nay ";
  for (const std::string& message : {words, std::string(20'000, 'W')}) {
    launch(withFeed(R"({"Code": -1, "Url": "https://example.org", "Message": )" + quoted(message) +
                    "}"));
    EXPECT_LT(longestFrameMs(1), LongestFrameMs);
    const auto* notice = find<NotifyDialog>();
    ASSERT_TRUE(notice);
    const auto* shown = dynamic_cast<const stage::Text*>(find("descriptionLabel"));
    ASSERT_TRUE(shown);
    EXPECT_THAT(shown->getString(), EndsWith("…"));
    EXPECT_LT(shown->getString().size(), 2'000u);
    inspectScreen("cut-notice-" + std::to_string(message.size()));
  }
}

}  // namespace
