#include <iostream>

#include "bench/support/RunningGame.hpp"

// Starts the game, and writes a line as soon as its first frame is drawn.
int main() {
  const RunningGame game;
  std::cout << std::endl;
}
