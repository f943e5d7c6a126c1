#pragma once

#include <functional>
#include <memory>
#include <string>

#include "libraries/qv-library/src/Classes/data/DataHandler.hpp"
#include "libraries/qv-library/src/Classes/data/DataTraits.hpp"

namespace qv {

// Names one persistent value: its id, its type, and the types of the keys that it is kept under.
//
//   using Money = qv::DataInfo<19, long long, unsigned>;  // by seat
//   qv::getAndSet<Money>([](long long& money) { money += 500; }, seat);
template <unsigned DataId, class T, class... Keys>
struct DataInfo {
  static constexpr unsigned Id = DataId;
  using ValueType = T;
  using SetterType = std::function<void(T&)>;
  using Traits = DataTraits<T>;
  using Format = DataFormat<Keys...>;
};

// What no handler answers reads as the empty text, on which a number throws.
template <class Info, class... Keys>
typename Info::ValueType get(const Keys&... keys) {
  std::string text;
  detail::get0(Info::Id, Info::Format::createKey(keys...), text);
  return Info::Traits::load(text);
}

template <class Info, class... Keys>
void set(const typename Info::ValueType& value, const Keys&... keys) {
  detail::set0(Info::Id, Info::Format::createKey(keys...), Info::Traits::store(value));
}

template <class Info, class... Keys>
void getAndSet(const typename Info::SetterType& modify, const Keys&... keys) {
  auto value = qv::get<Info>(keys...);
  modify(value);
  qv::set<Info>(value, keys...);
}

// Has `onSaved` called with each value that is written under those keys, once the store has it,
// for as long as the returned handler is kept.
template <class Info, class... Keys>
[[nodiscard]] std::unique_ptr<DataHandler> observe(
    std::function<void(typename Info::ValueType)> onSaved, const Keys&... keys) {
  auto handler = std::make_unique<DataHandler>(DataHandler::LowestPriority);
  handler->setCallback(DataHandler::SaveCallback(
      [onSaved = std::move(onSaved), watched = Info::Format::createKey(keys...)](
          unsigned id, const std::string& key, const std::string& value) {
        if (id == Info::Id && key == watched) onSaved(Info::Traits::load(value));
      }));
  return handler;
}

}  // namespace qv
