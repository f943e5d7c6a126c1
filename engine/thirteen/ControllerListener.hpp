#pragma once

#include "engine/core/ControllerManager.hpp"
#include "engine/core/StateListenerList.hpp"
#include "engine/thirteen/Events.hpp"

namespace engine_mrvk::thirteen {

// The base of every object that follows the game. `registerEvents` fills the listener list and
// `unregisterEvents` clears it; whatever is left in it ends with the object.
class ControllerListener : public core::ControllerListenerProtocol {
public:
  virtual ~ControllerListener() = default;

  virtual void registerEvents() = 0;
  virtual bool isRegistered() const = 0;
  virtual void unregisterEvents() = 0;

protected:
  core::StateListenerList& getListenerList() { return listeners_; }
  const core::StateListenerList& getListenerList() const { return listeners_; }

private:
  core::StateListenerList listeners_;
};

}  // namespace engine_mrvk::thirteen
