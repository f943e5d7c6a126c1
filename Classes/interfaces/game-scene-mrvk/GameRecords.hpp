#pragma once

#include "Classes/adapter/mrvk/Thirteen.hpp"

// What the user's games leave behind in the statistics, and tell the analytics.
namespace morvantelisk::records {

// Counts a series, and returns how many came before it.
int countSeries();
void reportGameStart(PointMode mode);
// Counts the play if it chops twos.
void countPlay(CardCollection beaten, CardCollection played);
void countResult(PointMode mode, PlayerRanking ranking);
void offerBestTotal(long long total);

}  // namespace morvantelisk::records
