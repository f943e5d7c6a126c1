#include <GLES2/gl2.h>

#include <chrono>
#include <iostream>
#include <string>
#include <thread>

#include "app/AppDelegate.hpp"
#include "bench/window/CpuMeter.hpp"
#include "platform/stage/render/View.hpp"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::microseconds FrameTime{16'667};
constexpr std::chrono::seconds WarmUp{1};

}  // namespace

// The game's window, and nothing in it: cleared and shown 60 times a second, paced as the game's
// main loop paces its frames. What any game in such a window costs before it draws a thing.
// Prints the percentage of a core that it used over SECONDS (5) after a second's warm-up.
// Usage: bare_window [SECONDS]
int main(int argc, char** argv) {
  const std::chrono::duration<double> seconds{argc > 1 ? std::stod(argv[1]) : 5};
  try {
    stage::ViewOptions options = morvantelisk::AppDelegate::getViewOptions();
    options.mayKeepBackBuffer = false;
    stage::View view(options);
    const auto frames = [&](std::chrono::duration<double> length) {
      const auto end = Clock::now() + length;
      for (auto next = Clock::now(); next < end; std::this_thread::sleep_until(next)) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        view.present();
        next = std::max(next + FrameTime, Clock::now());
      }
    };
    frames(WarmUp);
    const CpuMeter meter;
    frames(seconds);
    std::cout << meter.percentOfACore() << std::endl;
  } catch (const stage::StartupError& error) {
    std::cerr << "bare_window: " << error.what() << '\n';
    return 1;
  }
}
