/*
 * Shows a state's four hands in panels and the rest of the deck in a pool, and moves selected
 * cards between them. `setState` fills everything from its own copy of the state; after that the
 * button callbacks work on the displayed collections alone, so another `setState` discards the
 * moves.
 */
#include "Classes/interfaces/debug-scene/EditorDialog.hpp"

#include "Classes/common/AppNodeLoader.hpp"
#include "Classes/interfaces/dialogs/SettingsDialog.hpp"

namespace morvantelisk {
namespace {

constexpr float PoolStep = 20;
constexpr float GlideSeconds = 0.5f;

// The selection is read before the removal, which lays the hand out anew without those cards.
CardCollection takeSelection(PlayerInfo& panel) {
  const CardCollection selected = panel.getSelectedCollection();
  panel.removeCollection(selected, GlideSeconds);
  return selected;
}

}  // namespace

EditorDialog* EditorDialog::openNode() {
  return qv::readLayout<EditorDialog>(
      "debug-scene/EditorDialog",
      commonLoaders()
          .add("EditorDialog", AppNodeLoader<EditorDialog>::loader())
          .add("PlayerInfo", AppNodeLoader<PlayerInfo>::loader())
          .add("CardSpriteCollection", AppNodeLoader<CardSpriteCollection_MRVK>::loader()));
}

void EditorDialog::declareBindings(qv::LayoutBindings& bind) {
  for (const unsigned seat : Seats) bind.member("playerInfo" + std::to_string(seat), panels_[seat]);
  bind.member("freeCollection", freeCollection_);
  bind.click("onSettingButtonPressed", [] { showIfRead(SettingsDialog::openNode()); });
  bind.click("onBackButtonPressed", [this] { onBackButtonPressed(); });
}

void EditorDialog::onNodeLoaded() {
  freeCollection_->setMaxDelta(PoolStep);
  freeCollection_->setTouchEnabled(true);
  // The pool and the panels must be bound by now, as they are used without a null check.
  for (PlayerInfo* panel : panels_) {
    panel->setRemoveCallback([this, panel] { moveSelectionToPool(*panel); });
    panel->setAddCallback([this, panel] { moveSelectionsTo(*panel); });
  }
}

void EditorDialog::setState(const State& state) {
  state_ = state;
  updateCollections();
}

// Needs a state. The pool is what remains of a full deck once each hand is subtracted; a finished
// seat's panel is hidden.
void EditorDialog::updateCollections() {
  CardCollection free = CardCollection::deck();
  for (const unsigned seat : Seats) {
    free -= state_->getCollection(seat);
    panels_[seat]->setCollection(state_->getCollection(seat), 0);
    panels_[seat]->setVisible(!state_->isFinished(seat));
  }
  freeCollection_->setCardCollection(free);
  freeCollection_->rearrange(0);
}

void EditorDialog::moveSelectionToPool(PlayerInfo& panel) {
  freeCollection_->addCollection(takeSelection(panel));
  freeCollection_->rearrange(GlideSeconds);
}

// Gathers from the pool and from every panel, the receiving one included: its own selected cards
// are taken out and come back with the rest.
void EditorDialog::moveSelectionsTo(PlayerInfo& panel) {
  CardCollection gathered = freeCollection_->getSelectedCardCollection();
  freeCollection_->removeCollection(gathered);
  freeCollection_->rearrange(GlideSeconds);
  for (PlayerInfo* giver : panels_) gathered |= takeSelection(*giver);
  panel.addCollection(gathered, GlideSeconds);
}

}  // namespace morvantelisk
