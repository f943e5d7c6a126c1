#pragma once

#include <cstdint>
#include <deque>
#include <optional>

#include "engine/thirteen/Cards.hpp"
#include "engine/thirteen/Parameter.hpp"

namespace engine_mrvk::thirteen {

// While one of these lives, the engine owes nothing to chance or to the clock: deals, lucky hands
// and searches follow from `seed`, and `think` does a fixed amount of work and has finished it when
// it returns. Its move still waits out its frame time. One at a time, on the main thread.
class Rehearsal {
public:
  explicit Rehearsal(std::uint32_t seed = 1);
  Rehearsal(const Rehearsal&) = delete;
  Rehearsal& operator=(const Rehearsal&) = delete;
  ~Rehearsal();

  // The hands of the next deal, of a new series or not. Several calls fix as many deals, in order.
  void fixNextDeal(const Hands& hands) { deals_.push_back(hands); }
  // The work of each search from now on; at first one tree of one batch.
  void setSearch(const Parameter& search) { search_ = search; }

  // For the engine. Neither has a value outside a rehearsal.
  static std::optional<Hands> takeFixedDeal();
  static std::optional<Parameter> getSearch();

private:
  std::deque<Hands> deals_;
  Parameter search_ = Parameter::forIterations(1, 1, 1);
};

}  // namespace engine_mrvk::thirteen
