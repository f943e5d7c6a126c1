#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "Classes/common/feed/WebService.hpp"
#include "Classes/components/DataIds.hpp"
#include "Classes/interfaces/home-scene/HomeScene.hpp"
#include "bench/support/RunningGame.hpp"
#include "platform/stage/core/Clock.hpp"
#include "platform/stage/io/Image.hpp"
#include "platform/stage/scene/Director.hpp"
#include "tests/support/game/PromotionsFeed.hpp"
#include "tests/support/stage/LoopbackServer.hpp"
#include "tests/support/stage/ThreadTime.hpp"

namespace {

using namespace morvantelisk;
using Clock = std::chrono::steady_clock;

constexpr std::chrono::microseconds FrameTime{16'667};
// Long enough for every picture that the game asks for to arrive.
constexpr int Frames = 180;
constexpr int SettlingFrames = 30;
constexpr int Promotions = 12;
constexpr int HugeSide = 4096;
constexpr std::size_t TooManyBytes = std::size_t{15} << 20;

// The time that this thread has run, which what the HTTP client's thread does is not counted in.
double mainThreadMs() {
  return std::chrono::duration<double, std::milli>(support::threadCpuTime()).count();
}

// Home, settled, with nothing in its way.
bool showsHome() {
  if (stage::director().isChangingScene() || !stage::director().getRunningScene()) return false;
  bool found = false;
  stage::director().getRunningScene()->forEachInDrawOrder(
      [&](stage::Node& node) { found = found || dynamic_cast<HomeScene*>(&node); });
  return found;
}

// A picture too large to show, that is small to send.
std::string tooWide() {
  stage::Image red(HugeSide, HugeSide);
  for (std::size_t byte = 0; byte < red.pixels().size(); byte += stage::Image::BytesPerPixel) {
    red.pixels()[byte] = red.pixels()[byte + 3] = 255;
  }
  return red.encodePng();
}

// Noise, which no compression shrinks, too long to arrive.
std::string tooLong() {
  std::mt19937 random(7);
  std::string bytes(TooManyBytes, 0);
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

// Home at 60 frames a second, as a feed comes in whose promotions' pictures are each `picture`: the
// slowest frame, by the CPU time of the main thread. Target: at most 16 ms.
void FramesWhileAFeedSendsHugePictures(benchmark::State& state, std::string (*picture)()) {
  support::LoopbackServer server;
  const std::string feed = server.serve(
      "/feed", {.body = support::promotionsFeed(server, Promotions, {.body = picture()})});

  double slowest = 0;
  for (auto _ : state) {
    RunningGame game;
    qv::set<data::DailyRewardAvailable>(false);
    qv::set<data::DailyRewardTime>(stage::WallClock::secondsSince1970());
    qv::set<data::RateAnswer>(AppRate::Declined);
    HomeScene::openScene();
    while (!showsHome()) game.frame();
    // Home's first frames are its own, whatever the feed.
    for (int frame = 0; frame < SettlingFrames; ++frame) game.frame();

    WebService::gI().setFeedUrl(feed);
    WebService::gI().verify();
    for (int frame = 0; frame < Frames; ++frame) {
      const auto start = Clock::now();
      const double cpuStart = mainThreadMs();
      game.frame();
      slowest = std::max(slowest, mainThreadMs() - cpuStart);
      std::this_thread::sleep_until(start + FrameTime);
    }
  }
  state.counters["slowest ms"] = slowest;
  state.counters["requests"] = static_cast<double>(server.requests().size());
}
BENCHMARK_CAPTURE(FramesWhileAFeedSendsHugePictures, TooWide, tooWide)
    ->Iterations(3)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(FramesWhileAFeedSendsHugePictures, TooLong, tooLong)
    ->Iterations(3)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace
