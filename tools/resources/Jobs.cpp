/*
 * Starts other programs and waits for them, and spreads numbered jobs over threads, passing
 * failures on as exceptions.
 */
#include "tools/resources/Jobs.hpp"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <stdexcept>
#include <thread>

namespace resources {

void run(const std::vector<std::string>& command) {
  std::vector<char*> arguments;
  // The pointers borrow from `command`, which outlives the call.
  for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
  arguments.push_back(nullptr);

  pid_t child = 0;
  if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) {
    throw std::runtime_error("Cannot start " + command[0]);
  }
  int status = 0;
  // Zero means a normal exit with code 0; another code or a signal leads to the exception.
  if (waitpid(child, &status, 0) == child && status == 0) return;

  std::string message = "This failed:";
  for (const std::string& word : command) message += ' ' + word;
  throw std::runtime_error(message);
}

void inParallel(std::size_t count, const std::function<void(std::size_t)>& job) {
  std::atomic<std::size_t> next = 0;
  // The number of cores may be reported as 0, hence at least one worker.
  std::vector<std::future<void>> workers(std::max(std::thread::hardware_concurrency(), 1u));
  for (auto& worker : workers) {
    worker = std::async(std::launch::async, [&] {
      // The counter hands out each index once. A job that throws ends its own worker, and the
      // others take the remaining indexes.
      for (std::size_t index; (index = next++) < count;) job(index);
    });
  }
  // If this throws, destroying the other futures still waits for their threads, which use the
  // locals here.
  for (auto& worker : workers) worker.get();
}

}  // namespace resources
