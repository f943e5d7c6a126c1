#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/bridge/Host.hpp"

namespace support {

// Registers a host class that has every method and writes down each call to it, as the name, the
// signature and the argument:
//
//   moveAd (Lorg/json/JSONObject;)V {Param1: "banner", Param2: 0, Param3: 8}
//
// The record spans all objects of the class. They may outlive this one.
class RecordingHost {
public:
  using Answer = std::function<bridge::Value(const bridge::Value& argument)>;

  RecordingHost(const std::string& className, bridge::Category category);

  // What `method` gives from now on. Until then it gives zero, false or an empty text.
  void answer(const std::string& method, bridge::Value result);
  void answerWith(const std::string& method, Answer answer);

  // Makes the class lack `method`.
  void remove(const std::string& method);

  // The calls since the last time they were taken.
  std::vector<std::string> takeCalls();

  // How many objects of the class are alive, and how many were ever made.
  int liveObjects() const;
  int madeObjects() const;

  // Reports a result from each live object, on the calling thread. No object may be made or
  // destroyed meanwhile.
  void report(int code, const std::string& message = "") const;

private:
  class Instance;
  struct Record;

  std::shared_ptr<Record> record_;
};

}  // namespace support
