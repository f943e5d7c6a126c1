#pragma once

#include <array>
#include <string>
#include <utility>

#include "Classes/components/DataIds.hpp"

namespace morvantelisk {

// A face and a name at the table. The user wears one of the faces too, without its name.
class PlayerProfile {
public:
  static const PlayerProfile Player1, Player2, Player3, Player4, Player5, Player6;
  static const std::array<PlayerProfile, AvatarCount> AllProfiles;

  PlayerProfile(unsigned index, std::string spriteFrameName, std::string name)
      : index_(index), spriteFrameName_(std::move(spriteFrameName)), name_(std::move(name)) {}
  PlayerProfile(const PlayerProfile& other, std::string name)
      : PlayerProfile(other.index_, other.spriteFrameName_, std::move(name)) {}

  unsigned getIndex() const { return index_; }
  const std::string& getSpriteFrameName() const { return spriteFrameName_; }
  const std::string& getName() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

private:
  unsigned index_;
  std::string spriteFrameName_;
  std::string name_;
};

// The text key of one of the six names; "null" for any other.
std::string getMultilingualNameKey(const PlayerProfile& profile);

// The same, except that a profile without a name is the user's.
std::string getDisplayNameKey(const PlayerProfile& profile);

}  // namespace morvantelisk
