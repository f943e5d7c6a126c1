#pragma once

#include <chrono>
#include <map>

namespace morvantelisk {

// Delivers the rules' events at a pace that people can follow: a turn is held back for a moment, so
// that the move before it can be seen, results until that move has landed, and all else goes out
// at once.
class EventPump {
public:
  using Duration = std::chrono::milliseconds;

  // How long a turn at following is held; a turn at leading, half as long.
  void setWaitingDuration(Duration duration) { waitingDuration_ = duration; }

  // One frame: delivers at most one run of events, all held or all not, and writes what they
  // change as one save; then advances the rules' timers. A game's end, from its first result to its
  // game over, is one run.
  void advance(Duration elapsed);

  // Delivers now all that has happened, and drops the turns. Whatever is about to empty the queue
  // calls this first, or a move would go unsaved and a result unpaid. Called from a handler, as
  // when a table is left from inside one, it passes over the event that is being heard.
  static void settle();

private:
  Duration getHold(int eventId) const;
  void deliverRun(Duration elapsed);

  Duration waitingDuration_{};
  std::map<int, Duration> pendingDelays_;  // by event id, of the holds that are armed
};

}  // namespace morvantelisk
