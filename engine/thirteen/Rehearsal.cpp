/*
 * Publishes the one live instance through a file-wide pointer, so that the static queries can
 * reach it without being handed the object.
 */
#include "engine/thirteen/Rehearsal.hpp"

#include "engine/Random.hpp"

namespace engine_mrvk::thirteen {

namespace {
Rehearsal* current = nullptr;
}

Rehearsal::Rehearsal(std::uint32_t seed) {
  assert(!current);
  current = this;
  setRandomSeed(seed);
}

Rehearsal::~Rehearsal() {
  current = nullptr;
  setRandomSeed(std::nullopt);
}

std::optional<Hands> Rehearsal::takeFixedDeal() {
  // An empty queue gives nothing even during a rehearsal, and `deal` shuffles instead.
  if (!current || current->deals_.empty()) return std::nullopt;
  const Hands hands = current->deals_.front();
  current->deals_.pop_front();
  return hands;
}

std::optional<Parameter> Rehearsal::getSearch() {
  if (!current) return std::nullopt;
  return current->search_;
}

}  // namespace engine_mrvk::thirteen
