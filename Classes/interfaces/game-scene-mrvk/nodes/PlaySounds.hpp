#pragma once

#include <vector>

#include "Classes/adapter/mrvk/Thirteen.hpp"
#include "app/services/AudioInterface.hpp"

namespace morvantelisk {

// How a play comes down: with one of these sounds, and if it is heavy, shaking the table.
struct PlayImpact {
  std::vector<SoundEffect> sounds;
  bool heavy = false;
};

// `beaten` is empty for a lead.
PlayImpact getPlayImpact(CardCollection played, CardCollection beaten);

}  // namespace morvantelisk
