/*
 * Holds the rules for stored values: findDataRule gives the range and fallback for an id, and the
 * rule's answer then checks the stored text against them. Values stay text throughout, and a
 * number that passes is returned exactly as it was stored.
 */
#include "Classes/components/DataRules.hpp"

#include <algorithm>
#include <charconv>
#include <limits>

#include "Classes/components/DataIds.hpp"
#include "platform/stage/core/Clock.hpp"

namespace morvantelisk {
namespace {

template <class T>
DataRule number(long long fallback = 0) {
  using Limits = std::numeric_limits<T>;
  // For bool the limits are 0 and 1, so a switch is stored as "0" or "1".
  return {{{Limits::min(), Limits::max()}}, std::to_string(fallback)};
}

// With a count of 4, "3" passes and "4" reads as "0". The count must be at least 1, or the
// subtraction wraps round.
DataRule choice(unsigned count) { return {{{0, count - 1}}, "0"}; }

}  // namespace

// The result refers to the stored text or to this rule's own fallback, so both must outlive its
// use.
const std::string& DataRule::answer(const std::string* stored) const {
  if (!stored) return fallback;
  if (!range) return *stored;
  long long value = 0;
  const char* end = stored->data() + stored->size();
  const auto read = std::from_chars(stored->data(), end, value);
  // The whole text must be one number. "12a" stops short of the end, while an empty text or one
  // too large for long long gives an error.
  const bool isNumber = read.ec == std::errc() && read.ptr == end;
  return isNumber && value >= range->first && value <= range->second ? *stored : fallback;
}

std::optional<DataRule> findDataRule(unsigned id) {
  using namespace data;
  if (std::ranges::find(UnusedCountIds, id) != UnusedCountIds.end()) return number<long long>();
  if (std::ranges::find(UnusedTimeIds, id) != UnusedTimeIds.end()) {
    return number<long long>(stage::WallClock::secondsSince1970());
  }
  switch (id) {
    case Background::Id: return choice(BackgroundCount);
    case CardFrontStyle::Id:
    case CardBackStyle::Id: return choice(CardStyleCount);
    case Avatar::Id: return choice(AvatarCount);
    case CurrentLanguage::Id: return choice(LanguageCount);
    case StakeLevel::Id: return choice(StakeCount);
    case Difficulty::Id: return number<unsigned>(DefaultDifficulty);

    case ShowCardCounts::Id:
    case SoundEffectsOn::Id:
    case MusicOn::Id:
    case DailyRewardAvailable::Id: return number<bool>(true);
    case DeveloperMode::Id:
    case CanContinue::Id:
    case DoubleShownChange::Id: return number<bool>(false);

    case Wins::Id:
    case Losses::Id:
    case ChoppedTwos::Id:
    case InstantWins::Id:
    case Launches::Id:
    case LaunchesOfVersion::Id:
    case LaunchesSinceInterstitial::Id: return number<unsigned>();
    case RateAnswer::Id:
    case BestTotal::Id:
    case DailyRewardDay::Id:
    case GamesStarted::Id: return number<int>();
    case Money::Id: return number<long long>();

    case SavedScoreGame::Id:
    case SavedCountCardGame::Id:
    // Any text passes, and a missing one reads as empty.
    case LastVersionCode::Id: return DataRule{};

    case RateWaitStart::Id:
    // The present is taken at each call, so a time that was never stored moves along with the
    // clock.
    case DailyRewardTime::Id: return number<long long>(stage::WallClock::secondsSince1970());

    // Ids 13, 25 and 33, for example, end up here.
    default: return std::nullopt;
  }
}

}  // namespace morvantelisk
