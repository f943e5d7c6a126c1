/*
 * Defines the six personas and finds the text key for a profile's name. The lookup compares names,
 * not indices, because the user may wear a persona's face and so share its index.
 */
#include "Classes/common/PlayerProfile.hpp"

namespace morvantelisk {

const PlayerProfile PlayerProfile::Player1{0, "avatar-1.png", "Brad"};
const PlayerProfile PlayerProfile::Player2{1, "avatar-2.png", "Kevin"};
const PlayerProfile PlayerProfile::Player3{2, "avatar-3.png", "Wayne"};
const PlayerProfile PlayerProfile::Player4{3, "avatar-4.png", "Jesse"};
const PlayerProfile PlayerProfile::Player5{4, "avatar-5.png", "Taylor"};
const PlayerProfile PlayerProfile::Player6{5, "avatar-6.png", "Emma"};

// These are copies, so the six must be defined above: objects in one source file are initialized
// in order.
const std::array<PlayerProfile, AvatarCount> PlayerProfile::AllProfiles{Player1, Player2, Player3,
                                                                        Player4, Player5, Player6};

std::string getMultilingualNameKey(const PlayerProfile& profile) {
  for (const PlayerProfile& persona : PlayerProfile::AllProfiles) {
    if (persona.getName() == profile.getName()) {
      return qv::toString("player_name_", persona.getIndex());
    }
  }
  return "null";
}

std::string getDisplayNameKey(const PlayerProfile& profile) {
  // The empty name is tested first, or the user would get "null".
  return profile.getName().empty() ? "player_name_me" : getMultilingualNameKey(profile);
}

}  // namespace morvantelisk
