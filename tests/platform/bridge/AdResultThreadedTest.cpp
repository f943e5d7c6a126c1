/*
 * Reports ad results from a second thread while the main thread keeps replacing the callback, and
 * checks that all 500 arrive once, in order and on the reporting thread.
 */
#include <thread>

#include "platform/bridge/AdsPlugin.hpp"
#include "platform/bridge/PluginLoader.hpp"
#include "tests/support/bridge/BridgeTest.hpp"

namespace bridge {
namespace {

using AdResults = support::BridgeTest;

TEST_F(AdResults, ArriveUnchangedOnTheReportingThreadWhileTheCallbackIsReplaced) {
  constexpr int Reports = 500;
  support::RecordingHost host("Ads", Category::Ads), otherHost("OtherAds", Category::Ads);
  PluginLoader loader;
  auto* plugin = loader.load<AdsPlugin>("Ads", Category::Ads);
  loader.load<AdsPlugin>("OtherAds", Category::Ads);

  int heard = 0;
  const auto listen = [&, mainThread = std::this_thread::get_id()](int code, const auto& message) {
    EXPECT_NE(std::this_thread::get_id(), mainThread);
    EXPECT_EQ(code, heard++);
    EXPECT_EQ(message, "ended");
  };
  plugin->setResultCallback(listen);
  std::thread reporter([&] {
    // This plugin has no callback, so its report must not reach the listener of the other one,
    // where it would upset the count.
    otherHost.report(ad_result::RewardEarned, "heard by nobody");
    for (int code = 0; code < Reports; ++code) host.report(code, "ended");
  });
  for (int round = 0; round < Reports; ++round) plugin->setResultCallback(listen);
  // Only after the join may this thread read heard, a plain int that the reporter writes.
  reporter.join();

  EXPECT_EQ(heard, Reports);
}

}  // namespace
}  // namespace bridge
