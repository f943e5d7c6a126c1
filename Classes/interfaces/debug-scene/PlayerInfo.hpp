#pragma once

#include <functional>

#include "Classes/interfaces/game-scene-mrvk/nodes/CardSpriteCollection_MRVK.hpp"
#include "libraries/qv-library/src/Classes/loader/LayoutBindings.hpp"
#include "platform/stage/widgets/Button.hpp"

namespace morvantelisk {

// One seat's panel in the hand editor: any number of cards to pick from, and a button each to take
// cards in and to give them up. After a change the cards glide into order within `seconds`.
class PlayerInfo : public stage::Node, public qv::LayoutOwner {
public:
  using Callback = std::function<void()>;

  static PlayerInfo* create() { return stage::make<PlayerInfo>(); }

  void onNodeLoaded() override;

  void setCollection(CardCollection cards, float seconds);
  void addCollection(CardCollection cards, float seconds) {
    setCollection(getCollection() | cards, seconds);
  }
  void removeCollection(CardCollection cards, float seconds) {
    setCollection(getCollection() - cards, seconds);
  }
  CardCollection getCollection() const { return hand_->getCollection(); }
  CardCollection getSelectedCollection() const { return hand_->getSelectedCardCollection(); }

  void setAddCallback(Callback callback) { onAdd_ = std::move(callback); }
  void setRemoveCallback(Callback callback) { onRemove_ = std::move(callback); }

private:
  void declareBindings(qv::LayoutBindings& bind) override;

  stage::Button* addButton_ = nullptr;
  stage::Button* removeButton_ = nullptr;
  CardSpriteCollection_MRVK* hand_ = nullptr;
  Callback onAdd_;
  Callback onRemove_;
};

}  // namespace morvantelisk
