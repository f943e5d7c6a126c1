/*
 * Registers a factory whose objects write down the calls made to them and give prepared answers.
 * All of them share one `Record` with the `RecordingHost`, which sets the answers and reads the
 * calls through it. The factory and each object hold the record by `shared_ptr`, so it lasts as
 * long as the last of them.
 */
#include "tests/support/bridge/RecordingHost.hpp"

#include <map>
#include <set>
#include <sstream>
#include <utility>

#include "platform/bridge/HostRegistry.hpp"

namespace support {

struct RecordingHost::Record {
  std::vector<std::string> calls;
  std::map<std::string, Answer> answers;
  std::set<std::string> removed;
  // Not owned: each object enters itself when made and leaves in its destructor.
  std::set<const bridge::Host*> live;
  int made = 0;
};

class RecordingHost::Instance : public bridge::Host {
public:
  Instance(bridge::Category category, std::shared_ptr<Record> record)
      : Host(category), record_(std::move(record)) {
    record_->live.insert(this);
    ++record_->made;
  }

  ~Instance() override { record_->live.erase(this); }

  std::optional<bridge::Value> invoke(const std::string& method, const std::string& signature,
                                      const bridge::Value& argument) override {
    // Removal wins over any answer set for the method, and the call is not written down.
    if (record_->removed.contains(method)) return std::nullopt;

    std::ostringstream call;
    call << method << ' ' << signature;
    if (!argument.typeCode().empty()) call << ' ' << argument;
    record_->calls.push_back(call.str());

    const auto answer = record_->answers.find(method);
    // A method without an answer still succeeds, with a default value.
    return answer == record_->answers.end() ? bridge::Value() : answer->second(argument);
  }

private:
  std::shared_ptr<Record> record_;
};

RecordingHost::RecordingHost(const std::string& className, bridge::Category category)
    : record_(std::make_shared<Record>()) {
  bridge::HostRegistry::getInstance().add(className, [category, record = record_] {
    return std::make_unique<Instance>(category, record);
  });
}

void RecordingHost::answer(const std::string& method, bridge::Value result) {
  // Returns a copy each time, so the same answer serves any number of calls.
  answerWith(method, [result = std::move(result)](const bridge::Value&) { return result; });
}

void RecordingHost::answerWith(const std::string& method, Answer answer) {
  record_->answers[method] = std::move(answer);
}

void RecordingHost::remove(const std::string& method) { record_->removed.insert(method); }

std::vector<std::string> RecordingHost::takeCalls() { return std::exchange(record_->calls, {}); }

int RecordingHost::liveObjects() const { return static_cast<int>(record_->live.size()); }

int RecordingHost::madeObjects() const { return record_->made; }

void RecordingHost::report(int code, const std::string& message) const {
  for (const bridge::Host* host : record_->live) host->reportResult(code, message);
}

}  // namespace support
