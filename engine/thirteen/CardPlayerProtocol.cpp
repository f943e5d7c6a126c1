/*
 * Answers a request by the run-time type of its argument: a `CardPosition` is unpacked and its
 * card handed to `getCardTransformation`.
 */
#include "engine/thirteen/CardPlayerProtocol.hpp"

#include <stdexcept>

namespace engine_mrvk::thirteen {

core::Transformation CardPlayerProtocol::getTransformation(
    const core::TransformationArgumentProtocol& argument) const {
  const auto* position = dynamic_cast<const xform::CardPosition*>(&argument);
  if (!position) throw std::runtime_error("card_player_protocol");
  return getCardTransformation(position->card);
}

}  // namespace engine_mrvk::thirteen
