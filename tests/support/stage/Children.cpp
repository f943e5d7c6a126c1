/*
 * Polls for the end of a child process without reaping it, and forks only after the file writers
 * have finished.
 */
#include "tests/support/stage/Children.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "platform/stage/io/FileWriter.hpp"

namespace support {

bool awaitAnEndedChild(std::chrono::seconds atMost) {
  constexpr std::chrono::milliseconds Pause{1};
  const auto deadline = std::chrono::steady_clock::now() + atMost;
  for (;;) {
    siginfo_t ended{};
    // With WNOHANG the call also succeeds when no child has ended yet; the process id, zeroed
    // beforehand, tells the two apart.
    if (waitid(P_ALL, 0, &ended, WEXITED | WNOHANG | WNOWAIT) != 0) {
      // An interrupting signal only leads to another try.
      if (errno != EINTR) return errno == ECHILD;
    } else if (ended.si_pid != 0) {
      return true;
    } else if (std::chrono::steady_clock::now() >= deadline) {
      return false;
    } else {
      std::this_thread::sleep_for(Pause);
    }
  }
}

pid_t forkOnceTheWritesAreDone() {
  stage::FileWriter::waitForAll();
  return fork();
}

}  // namespace support
