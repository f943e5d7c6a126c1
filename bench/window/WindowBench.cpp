#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

// An X server of its own, without a graphics card, so that GL is drawn in software, as on a
// machine without one. It ends with the program.
class Display {
public:
  Display() {
    int pipe[2];
    if (::pipe(pipe) != 0) return;
    server_ = fork();
    if (server_ == 0) {
      close(pipe[0]);
      const std::string fd = std::to_string(pipe[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1136x640x24", "-nolisten",
             "tcp", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(pipe[1]);
    std::FILE* number = fdopen(pipe[0], "r");
    int display = -1;
    if (number && std::fscanf(number, "%d", &display) == 1) {
      setenv("DISPLAY", (":" + std::to_string(display)).c_str(), 1);
      setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
      unsetenv("SDL_VIDEODRIVER");
      ready_ = true;
    }
    if (number) std::fclose(number);
  }
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;
  ~Display() {
    if (server_ <= 0) return;
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
  }

  bool isReady() const { return ready_; }

private:
  pid_t server_ = -1;
  bool ready_ = false;
};

// What `command` printed: a percentage of a core.
std::optional<double> percentPrintedBy(const std::string& command) {
  static const Display display;
  if (!display.isReady()) return std::nullopt;
  std::FILE* program = popen(("exec " + command).c_str(), "r");
  if (!program) return std::nullopt;
  double percent = 0;
  const bool printed = std::fscanf(program, "%lf", &percent) == 1;
  const bool succeeded = pclose(program) == 0;
  return printed && succeeded ? std::optional(percent) : std::nullopt;
}

void measure(benchmark::State& state, const std::string& command) {
  for (auto _ : state) {
    const std::optional<double> percent = percentPrintedBy(command);
    if (!percent) return state.SkipWithError("it cannot be measured: see its output");
    state.counters["cpu %"] = *percent;
  }
}

// The CPU of the whole process over 5 s, under an X server without a graphics card at 1136 × 640:
// a window that only clears and swaps at 60 Hz, and the game left alone at home, at the table on
// the user's turn to answer a play, with the arrow bobbing, and to lead, and minimised. Targets:
// at most 1.5 times the bare window's at home and at the table, and near 0 minimised.
void BareWindow(benchmark::State& state) { measure(state, "'" BARE_WINDOW_PROGRAM "'"); }
void Home(benchmark::State& state) { measure(state, "'" GAME_WINDOW_PROGRAM "' home"); }
void Answering(benchmark::State& state) { measure(state, "'" GAME_WINDOW_PROGRAM "' answering"); }
void Leading(benchmark::State& state) { measure(state, "'" GAME_WINDOW_PROGRAM "' leading"); }
void Minimised(benchmark::State& state) { measure(state, "'" GAME_WINDOW_PROGRAM "' minimised"); }

BENCHMARK(BareWindow)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(Home)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(Answering)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(Leading)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(Minimised)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
