#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "app/AppDelegate.hpp"
#include "platform/stage/scene/Director.hpp"

// The game, launched without a display or a loudspeaker on a data folder of its own.
class RunningGame {
public:
  RunningGame();
  ~RunningGame();

  // Steps, draws, and waits for GL to finish.
  void frame();
  // In the running scene; null if no such node can be seen.
  stage::Node* findVisible(std::string_view name) const;

private:
  std::filesystem::path folder_;
  morvantelisk::AppDelegate app_;
  std::optional<stage::Director> director_;
};
