#pragma once

#include <optional>

#include "Classes/common/PlayerProfile.hpp"

namespace morvantelisk {

// Something that shows a persona: a seat, or a row of the ranking board.
class PlayerProtocol_MRVK {
public:
  virtual ~PlayerProtocol_MRVK() = default;

  // Keeps a copy. An override calls this, then updates its view.
  virtual void setProfile(const PlayerProfile& profile) { profile_ = profile; }
  // Null before the first `setProfile`.
  const PlayerProfile* getProfile() const { return profile_ ? &*profile_ : nullptr; }

private:
  std::optional<PlayerProfile> profile_;
};

}  // namespace morvantelisk
