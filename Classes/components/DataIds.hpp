#pragma once

#include <array>
#include <string>

#include "libraries/qv-library/src/Classes/data/Data.hpp"

namespace morvantelisk {

enum class Language { Vietnamese = 0, English = 1 };

// The player's answer to the request for a rating.
enum class AppRate { NotAsked = 0, Rated = 1, RemindLater = 2, Declined = 3 };

inline constexpr unsigned UserSeat = 0;

// How many there are to choose from. The store never answers with an index beyond these.
inline constexpr unsigned BackgroundCount = 4;
inline constexpr unsigned CardStyleCount = 2;
inline constexpr unsigned AvatarCount = 6;
inline constexpr unsigned LanguageCount = 2;
inline constexpr unsigned StakeCount = 15;

// The opponents' strength in a new save.
inline constexpr unsigned DefaultDifficulty = 3;

// Everything that is kept between runs. The ids are in players' save files: never renumber one.
// Times are whole seconds since 1970.
namespace data {

// Settings
using Background = qv::DataInfo<0, unsigned>;
using CardFrontStyle = qv::DataInfo<1, unsigned>;
using CardBackStyle = qv::DataInfo<2, unsigned>;
using ShowCardCounts = qv::DataInfo<3, bool>;
using SoundEffectsOn = qv::DataInfo<4, bool>;
using MusicOn = qv::DataInfo<10, bool>;
using Avatar = qv::DataInfo<11, unsigned>;
using DeveloperMode = qv::DataInfo<12, bool>;  // for this run only
using CurrentLanguage = qv::DataInfo<14, Language>;
using Difficulty = qv::DataInfo<16, unsigned>;

// The table
using StakeLevel = qv::DataInfo<18, unsigned>;
using Money = qv::DataInfo<19, long long, unsigned>;  // by seat
using CanContinue = qv::DataInfo<20, bool>;
using SavedScoreGame = qv::DataInfo<5, std::string>;
using SavedCountCardGame = qv::DataInfo<21, std::string>;
using DoubleShownChange = qv::DataInfo<30, bool>;

// Statistics
using Wins = qv::DataInfo<6, unsigned>;
using Losses = qv::DataInfo<7, unsigned>;
using ChoppedTwos = qv::DataInfo<8, unsigned>;
using InstantWins = qv::DataInfo<9, unsigned>;
using BestTotal = qv::DataInfo<26, int>;
using GamesStarted = qv::DataInfo<38, int>;
using Launches = qv::DataInfo<15, unsigned>;
using LaunchesSinceInterstitial = qv::DataInfo<29, unsigned>;

// The request for a rating
using LastVersionCode = qv::DataInfo<17, std::string>;
using LaunchesOfVersion = qv::DataInfo<22, unsigned>;
using RateWaitStart = qv::DataInfo<23, long long>;
using RateAnswer = qv::DataInfo<24, AppRate>;

// The daily reward
using DailyRewardAvailable = qv::DataInfo<35, bool>;
using DailyRewardDay = qv::DataInfo<36, int>;
using DailyRewardTime = qv::DataInfo<37, long long>;

// Ids that nothing reads any more. A save that holds them keeps them; unwritten, the counts read 0
// and the times the present.
inline constexpr std::array<unsigned, 3> UnusedCountIds{27, 28, 31};
inline constexpr std::array<unsigned, 2> UnusedTimeIds{32, 34};

}  // namespace data
}  // namespace morvantelisk
