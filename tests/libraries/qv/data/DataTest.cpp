/*
 * Checks how typed values are saved, loaded and observed through the handlers that are registered.
 * `qv::set` and `qv::get` name no handler; they reach whichever exist, in order of priority, so a
 * handler's lifetime decides whether it takes part.
 */
#include "libraries/qv-library/src/Classes/data/Data.hpp"

#include <gmock/gmock.h>

#include <map>

#include "tests/support/stage/LogCapture.hpp"

namespace {

using qv::DataHandler;
using testing::ElementsAre;
using testing::HasSubstr;
using Text = const std::string&;

enum class Suit { Spade, Club };
using Level = qv::DataInfo<0, unsigned>;
using Sound = qv::DataInfo<4, bool>;
using Name = qv::DataInfo<5, std::string>;
using Trump = qv::DataInfo<14, Suit>;
using Money = qv::DataInfo<19, long long, unsigned>;

class Data : public testing::Test {
protected:
  Data() {
    store.setCallback(DataHandler::SaveCallback(
        [this](unsigned id, Text key, Text value) { kept[qv::toString(id, key)] = value; }));
    // Without an entry the value is left alone and false is returned, so the reader falls back on
    // empty text.
    store.setCallback(DataHandler::LoadCallback([this](unsigned id, Text key, std::string& value) {
      const auto found = kept.find(qv::toString(id, key));
      if (found != kept.end()) value = found->second;
      return found != kept.end();
    }));
    store.setCallback([this](unsigned id, Text key) { kept.erase(qv::toString(id, key)); });
  }

  support::LogCapture log;
  std::map<std::string, std::string> kept;
  // Declared after `kept`, so it is destroyed before the map that its callbacks use.
  DataHandler store{0};
};

TEST_F(Data, ValuesAreKeptAsTextUnderTheirIdAndKey) {
  qv::set<Sound>(true);
  qv::set<Name>("Emma");
  qv::set<Trump>(Suit::Club);
  qv::set<Money>(-10'000'000'000, 2u);
  qv::getAndSet<Money>([](long long& money) { money += 1; }, 2u);
  // An entry with a key is filed as the id, three underscores and the key. The amount needs more
  // than 32 bits, and -10000000000 + 1 gives the stored text.
  EXPECT_EQ(kept, (std::map<std::string, std::string>{
                      {"4", "1"}, {"5", "Emma"}, {"14", "1"}, {"19___2", "-9999999999"}}));
  EXPECT_EQ(qv::get<Trump>(), Suit::Club);

  qv::detail::remove0(Name::Id, "");
  EXPECT_EQ(qv::get<Name>(), "");
}

TEST_F(Data, ReadingIsLenientAboutWhatFollowsANumberButNeedsOne) {
  EXPECT_FALSE(qv::get<Sound>());
  // Nothing is stored yet: a number cannot be read from that, while a bool is simply false.
  EXPECT_THROW(qv::get<Level>(), std::invalid_argument);
  kept = {{"0", " 42x"}, {"4", "true"}};
  EXPECT_EQ(qv::get<Level>(), 42u);
  EXPECT_FALSE(qv::get<Sound>());
}

TEST_F(Data, ANumberThatTheTypeCannotHoldIsOutOfRange) {
  // One past the largest value, then two negatives that must not wrap round: modulo 2^32 the last
  // would read as 1.
  for (const char* text : {"4294967296", "-1", "-4294967295"}) {
    kept = {{"0", text}};
    EXPECT_THROW(qv::get<Level>(), std::out_of_range) << text;
  }
  kept = {{"0", "4294967295"}};
  EXPECT_EQ(qv::get<Level>(), 4'294'967'295u);
  EXPECT_THROW(qv::DataTraits<int>::load("2147483648"), std::out_of_range);
}

TEST_F(Data, TheFirstAnswerCountsAndObserversRunAfterTheStore) {
  // Priority 5 comes after the store's 0, so its answer of 7 is not used until the priority drops
  // to -1.
  DataHandler other(5);
  other.setCallback(DataHandler::LoadCallback([](unsigned, Text, std::string& value) {
    value = "7";
    return true;
  }));
  std::vector<long long> seen;
  const auto observer = qv::observe<Money>(
      [&](long long money) {
        // Reading inside the observer shows that the store has already saved: both numbers are
        // 500. The later change under key 1 is not reported here.
        seen.insert(seen.end(), {money, qv::get<Money>(0u)});
      },
      0u);
  qv::set<Money>(500, 0u);
  qv::set<Money>(900, 1u);
  EXPECT_THAT(seen, ElementsAre(500, 500));

  other.setPriority(-1);
  EXPECT_EQ(qv::get<Money>(0u), 7);
}

TEST_F(Data, ChangingHandlersInsideACallbackIsReportedAndSafe) {
  std::string story;
  std::unique_ptr<DataHandler> first, second, third;
  first = qv::observe<Sound>([&, name = std::string("first")](bool) {
    // The running callback drops its own handler and still reads its captured `name` below, so the
    // function must outlive the call.
    first.reset();
    second.reset();
    third = qv::observe<Sound>([&](bool) { story += " third"; });
    story += name;
  });
  second = qv::observe<Sound>([&](bool) { story += " second"; });
  qv::set<Sound>(true);
  // In the first dispatch `second` was already gone and `third` came too late to run; this one
  // reaches `third` alone.
  qv::set<Sound>(false);
  EXPECT_EQ(story, "first third");
  EXPECT_THAT(log.takeAssertions(),
              ElementsAre(HasSubstr("eraseHandler"), HasSubstr("eraseHandler"),
                          HasSubstr("insertHandler")));
}

TEST_F(Data, ACallbackThatThrowsLeavesTheRegistryUsable) {
  auto observer = qv::observe<Sound>([](bool) { throw std::runtime_error("full"); });
  EXPECT_THROW(qv::set<Sound>(true), std::runtime_error);
  observer.reset();  // would fail an assertion if the dispatch still counted as running
}

}  // namespace
