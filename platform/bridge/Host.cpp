#include "platform/bridge/Host.hpp"

#include <utility>

namespace bridge {

void Host::setResultCallback(ResultCallback callback) {
  const std::scoped_lock lock(callbackMutex_);
  callback_ = std::move(callback);
}

void Host::reportResult(int code, const std::string& message) const {
  // A copy runs outside the lock, so that the callback may replace itself.
  std::unique_lock lock(callbackMutex_);
  const ResultCallback callback = callback_;
  lock.unlock();
  if (callback) callback(code, message);
}

}  // namespace bridge
