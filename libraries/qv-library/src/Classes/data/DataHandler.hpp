#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <string>

namespace qv {

namespace detail {
// The untyped operations, which reach every handler in ascending priority. `get0` stops at the
// first that answers, and says whether one did.
void set0(unsigned id, const std::string& key, const std::string& value);
bool get0(unsigned id, const std::string& key, std::string& value);
void remove0(unsigned id, const std::string& key);

struct DataCallbacks;
}  // namespace detail

// One participant in the keeping of values, from its construction to its destruction: a store that
// saves and loads them, or an observer that only hears of saves.
//
// A callback may read and write values. Making or destroying a handler from inside one is a failed
// assertion, but safe. Main thread only.
class DataHandler {
public:
  using SaveCallback =
      std::function<void(unsigned id, const std::string& key, const std::string& value)>;
  // True when it has answered, in `value`.
  using LoadCallback = std::function<bool(unsigned id, const std::string& key, std::string& value)>;
  using RemoveCallback = std::function<void(unsigned id, const std::string& key)>;

  // For observers, which must run after the store.
  static constexpr int LowestPriority = std::numeric_limits<int>::max();

  explicit DataHandler(int priority);
  DataHandler(const DataHandler&) = delete;
  DataHandler& operator=(const DataHandler&) = delete;
  ~DataHandler();

  DataHandler& setCallback(SaveCallback callback);
  DataHandler& setCallback(LoadCallback callback);
  DataHandler& setCallback(RemoveCallback callback);
  DataHandler& setPriority(int priority);

private:
  void insertHandler(int priority);
  void eraseHandler();

  std::shared_ptr<detail::DataCallbacks> callbacks_;
};

}  // namespace qv
