#include "libraries/qv-library/src/Classes/data/DataHandler.hpp"

#include <map>
#include <vector>

#include "platform/stage/core/Log.hpp"

namespace qv {

struct detail::DataCallbacks {
  DataHandler::SaveCallback save;
  DataHandler::LoadCallback load;
  DataHandler::RemoveCallback remove;
};

namespace {

using detail::DataCallbacks;

struct Registry {
  std::multimap<int, std::weak_ptr<DataCallbacks>> byPriority;
  int dispatchDepth = 0;
};

// Never destroyed, so that a handler may end at any time.
Registry& registry() {
  static Registry& instance = *new Registry;
  return instance;
}

// Offers `visit` each handler that is still there when its turn comes, until it returns true.
template <class Visit>
bool dispatch(Visit visit) {
  struct Depth {
    Depth() { ++registry().dispatchDepth; }
    ~Depth() { --registry().dispatchDepth; }
  } depth;
  const std::vector<std::pair<int, std::weak_ptr<DataCallbacks>>> handlers(
      registry().byPriority.begin(), registry().byPriority.end());
  for (const auto& [priority, handler] : handlers) {
    if (const auto callbacks = handler.lock(); callbacks && visit(*callbacks)) return true;
  }
  return false;
}

}  // namespace

void detail::set0(unsigned id, const std::string& key, const std::string& value) {
  dispatch([&](const DataCallbacks& handler) {
    if (handler.save) handler.save(id, key, value);
    return false;
  });
}

bool detail::get0(unsigned id, const std::string& key, std::string& value) {
  return dispatch(
      [&](const DataCallbacks& handler) { return handler.load && handler.load(id, key, value); });
}

void detail::remove0(unsigned id, const std::string& key) {
  dispatch([&](const DataCallbacks& handler) {
    if (handler.remove) handler.remove(id, key);
    return false;
  });
}

DataHandler::DataHandler(int priority) : callbacks_(std::make_shared<DataCallbacks>()) {
  insertHandler(priority);
}

DataHandler::~DataHandler() { eraseHandler(); }

DataHandler& DataHandler::setCallback(SaveCallback callback) {
  callbacks_->save = std::move(callback);
  return *this;
}

DataHandler& DataHandler::setCallback(LoadCallback callback) {
  callbacks_->load = std::move(callback);
  return *this;
}

DataHandler& DataHandler::setCallback(RemoveCallback callback) {
  callbacks_->remove = std::move(callback);
  return *this;
}

DataHandler& DataHandler::setPriority(int priority) {
  eraseHandler();
  insertHandler(priority);
  return *this;
}

void DataHandler::insertHandler(int priority) {
  stage::expect(registry().dispatchDepth == 0, "no handler is added inside a callback");
  registry().byPriority.emplace(priority, callbacks_);
}

void DataHandler::eraseHandler() {
  stage::expect(registry().dispatchDepth == 0, "no handler is removed inside a callback");
  std::erase_if(registry().byPriority,
                [this](const auto& entry) { return entry.second.lock() == callbacks_; });
}

}  // namespace qv
