/*
 * Looks up the names, colours, pictures and stars that go with a level or a rank, and works out a
 * tier from a running value. The lookups share `entryOr`, which answers with a fallback for an
 * index outside the table, so callers need not check the range.
 */
#include "Classes/common/GameUtils.hpp"

#include <array>

#include "Classes/components/DataIds.hpp"

namespace morvantelisk {
namespace {

// Both lists of names need the same length: `getNameVipText` chooses between them in one
// expression, which compiles only if their array types match.
constexpr std::array EnglishLevels{"BRONZE", "SILVER",   "GOLD",    "AMETHYST", "EMERALD",
                                   "RUBY",   "SAPPHIRE", "DIAMOND", "PLATINUM", "TITANIUM"};
constexpr std::array VietnameseLevels{"ĐỒNG",         "BẠC",       "VÀNG",      "THẠCH ANH TÍM",
                                      "NGỌC LỤC BẢO", "HỒNG NGỌC", "NGỌC BÍCH", "KIM CƯƠNG",
                                      "BẠCH KIM",     "TITAN"};

constexpr std::array<stage::Color, 16> LevelColors{{{255, 157, 0},
                                                    {213, 217, 217},
                                                    {255, 248, 0},
                                                    {255, 120, 219},
                                                    {0, 255, 143},
                                                    {241, 47, 88},
                                                    {210, 210, 255},
                                                    {238, 255, 255},
                                                    {255, 242, 190},
                                                    {20, 20, 20},
                                                    {251, 226, 225},
                                                    {0, 223, 255},
                                                    {157, 255, 0},
                                                    {141, 95, 251},
                                                    {253, 229, 79},
                                                    {255, 255, 255}}};

// Each entry is the lowest value of its tier and must be larger than the one before, or
// `getVipInfo` stops at the wrong tier.
constexpr std::array TierStarts{0, 3, 7, 12, 17, 22, 27, 32, 37, 42, 47};

// `type_identity_t` leaves `T` to be deduced from the table alone, so a string literal can be the
// fallback for a table of `const char*`.
template <class T, std::size_t Size>
T entryOr(const std::array<T, Size>& table, int index, std::type_identity_t<T> otherwise) {
  // `std::ssize` is signed, so a negative index is compared as such and gets the fallback.
  return index >= 0 && index < std::ssize(table) ? table[index] : otherwise;
}

}  // namespace

std::string GameUtils::getNameVipText(int level) {
  const bool english = qv::get<data::CurrentLanguage>() == Language::English;
  return entryOr(english ? EnglishLevels : VietnameseLevels, level, "");
}

stage::Color GameUtils::getColorVipText(int level) {
  return entryOr(LevelColors, level, stage::colors::White);
}

std::pair<int, int> GameUtils::getVipInfo(int value) {
  constexpr int TopTier = TierStarts.size() - 1;
  for (int tier = 0; tier < TopTier && value >= 0; ++tier) {
    // Gives the tier and the progress within it: 5 lies between 3 and 7, so it gives {1, 2}, and
    // 46 gives {9, 4}.
    if (value < TierStarts[tier + 1]) return {tier, value - TierStarts[tier]};
  }
  // Reached from 47 upwards, where progress is no longer counted, and also by a negative value,
  // for which the loop does not run.
  return {TopTier, 0};
}

std::string GameUtils::getSpriteRankFileName(int rank) {
  // Ranks count from 0, and whatever is not 0, 1 or 2 gets the last picture.
  return entryOr(std::array{"ToiNhat.png", "ToiNhi.png", "ToiBa.png"}, rank, "ToiBon.png");
}

// Rank 0 earns 2 stars and rank 3 loses one; a rank outside 0 to 3 changes nothing.
int GameUtils::getStarsFromRank(int rank) { return entryOr(std::array{2, 1, 0, -1}, rank, 0); }

}  // namespace morvantelisk
