#pragma once

#include <utility>

#include "Classes/adapter/mrvk/Thirteen.hpp"
#include "engine/thirteen/ControllerListener.hpp"
#include "engine/thirteen/Events.hpp"

namespace morvantelisk {

// A part of the table that follows the game. Registering it twice is the same as once. Never
// register from inside a handler: the event queue takes no new listeners during a delivery.
class TableListener : public thirteen::ControllerListener {
public:
  void registerEvents() final {
    if (!std::exchange(registered_, true)) addEventHandlers();
  }
  void unregisterEvents() final {
    registered_ = false;
    getListenerList().clear();
  }
  bool isRegistered() const final { return registered_; }

protected:
  virtual void addEventHandlers() = 0;

  template <class Event>
  void handleEvents(const typename Event::CallbackType& handler, int priority = 0) {
    getListenerList().addListener<Event>(handler, priority);
  }

private:
  bool registered_ = false;
};

}  // namespace morvantelisk
