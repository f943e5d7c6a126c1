/*
 * Checks that a failed expectation returns false and logs the file, function and line with its
 * message.
 */
#include "platform/stage/core/Log.hpp"

#include <gmock/gmock.h>

#include "tests/support/stage/LogCapture.hpp"

namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

bool dealCards(int count) { return stage::expect(count == 13, "a hand has 13 cards"); }

TEST(Log, AFailedAssertionNamesItsPlaceAndExecutionGoesOn) {
  support::LogCapture log;
  EXPECT_TRUE(dealCards(13));
  EXPECT_FALSE(dealCards(12));
  // The line number is matched loosely, so that edits above do not break the test.
  EXPECT_THAT(log.takeAssertions(),
              ElementsAre(MatchesRegex(
                  "tests/platform/stage/core/LogTest dealCards:[0-9]+: a hand has 13 cards")));
}

}  // namespace
