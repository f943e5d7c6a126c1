/*
 * Checks how a call on a plugin becomes a method name, a JNI signature and at most one argument,
 * and what the caller gets when the method or the whole host is missing. Recording hosts turn each
 * call they take into a line of text, which the tests compare, while a NativeHost answers with
 * real functions. Misses are read from the log that the fixture captures. A host is set up before
 * anything that looks it up by name.
 */
#include "platform/bridge/Plugin.hpp"

#include "platform/bridge/HostRegistry.hpp"
#include "platform/bridge/NativeHost.hpp"
#include "platform/bridge/ProtocolPlatform.hpp"
#include "tests/support/bridge/BridgeTest.hpp"

namespace bridge {
namespace {

using testing::ElementsAre;
using Bridge = support::BridgeTest;

TEST_F(Bridge, OneParameterTravelsAloneAndSeveralArePackedUpToTheFirstNull) {
  support::RecordingHost host("Echo", Category::Data);
  const Plugin plugin("Echo", HostRegistry::getInstance().instantiate("Echo"));
  const Value number = 1.5f, flag = true, text = "two";
  const Value nested = Object{{{"count", 3}, {"names", StringMap{{"a", "b"}}}}};

  plugin.call("f", {&number});
  plugin.call("f", {&text, nullptr});
  plugin.call("f", {nullptr});
  // A lone Object goes as it is, without a Param1 around it, although its signature is the same as
  // that of packed parameters.
  plugin.call<int>("f", {&nested});
  // The list ends at the null, so text is dropped, and the two values before it are packed as
  // Param1 and Param2. The Z comes from the bool asked for.
  plugin.call<bool>("f", {&flag, &nested, nullptr, &text});

  EXPECT_THAT(
      host.takeCalls(),
      ElementsAre(
          "f (F)V 1.5", R"(f (Ljava/lang/String;)V "two")", "f ()V",
          R"(f (Lorg/json/JSONObject;)I {count: 3, names: {a: "b"}})",
          R"(f (Lorg/json/JSONObject;)Z {Param1: true, Param2: {count: 3, names: {a: "b"}}})"));
}

TEST_F(Bridge, AMethodIsFoundByNameAndSignatureAndAMissIsLogged) {
  auto host = std::make_unique<NativeHost>(Category::Data);
  host->expose("size", [] { return 13; });
  host->expose("size", [](const std::string& text) { return static_cast<int>(text.size()); });
  // Takes every packed call. With 4 and 5 there is no third argument, which must read as zero: 4 *
  // 5 + 0 = 20.
  host->expose("size", [](const Object& all) {
    return all.argument(1).as<int>() * all.argument(2).as<int>() + all.argument(3).as<int>();
  });
  const Plugin plugin("Deck", std::move(host));
  const Value text = "spade", four = 4, five = 5;

  EXPECT_EQ(plugin.call<int>("size"), 13);
  EXPECT_EQ(plugin.call<int>("size", {&text}), 5);
  EXPECT_EQ(plugin.call<int>("size", {&four, &five}), 20);
  EXPECT_THAT(log_.messages(), ElementsAre());

  // A single int is not packed, so it looks for (I)I, which none of the three overloads has, and
  // the caller gets zero.
  EXPECT_EQ(plugin.call<int>("size", {&four}), 0);
  EXPECT_FALSE(plugin.call<bool>("size"));
  plugin.call("shuffle");
  EXPECT_THAT(log_.messages(),
              ElementsAre("Deck has no method size(I)I", "Deck has no method size()Z",
                          "Deck has no method shuffle()V"));
}

TEST_F(Bridge, ThePlatformAndTheActivityAreAskedByName) {
  support::RecordingHost device("ProtocolPlatform", Category::None);
  device.answer("getMainScreenScale", 1.5);
  device.answer("getVersionCode", "042");
  device.answer("getVersionName", "4.2");
  device.answer("isAppInstalled", true);
  const ProtocolPlatform platform;

  EXPECT_EQ(platform.getMainScreenScale(), 1.5);
  EXPECT_EQ(platform.getVersionCode(), "042");
  EXPECT_EQ(platform.getVersionName(), "4.2");
  EXPECT_TRUE(platform.isAppInstalled("a.b"));
  platform.openApplication("c.d");
  platform.finishActivity();
  EXPECT_THAT(device.takeCalls(),
              ElementsAre("getMainScreenScale ()D", "getVersionCode ()Ljava/lang/String;",
                          "getVersionName ()Ljava/lang/String;",
                          R"(isAppInstalled (Ljava/lang/String;)Z "a.b")",
                          R"(openApplication (Ljava/lang/String;)V "c.d")", "finishActivity ()V"));

  support::RecordingHost activity("AppActivity", Category::None);
  activity.answer("getDeviceName", "Máy");
  // A method that the host lacks gives an empty string and is not among the recorded calls.
  activity.remove("getUDID");
  EXPECT_EQ(callActivity("getDeviceName"), "Máy");
  EXPECT_EQ(callActivity("getUDID"), "");
  EXPECT_THAT(activity.takeCalls(), ElementsAre("getDeviceName ()Ljava/lang/String;"));
}

TEST_F(Bridge, WithoutAHostEachCallGivesItsDefaultAndOneLogEntry) {
  const ProtocolPlatform platform;
  EXPECT_EQ(platform.getMainScreenScale(), 0.0);
  EXPECT_EQ(platform.getVersionCode(), "");
  EXPECT_FALSE(platform.isAppInstalled("a.b"));
  // The missing class is logged once, ahead of one entry for each of the three calls.
  EXPECT_THAT(log_.messages(),
              ElementsAre("There is no host class ProtocolPlatform",
                          "ProtocolPlatform has no host to take getMainScreenScale",
                          "ProtocolPlatform has no host to take getVersionCode",
                          "ProtocolPlatform has no host to take isAppInstalled"));
}

}  // namespace
}  // namespace bridge
