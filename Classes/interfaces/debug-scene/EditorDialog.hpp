#pragma once

#include <array>
#include <optional>

#include "Classes/common/dialogs/AppDialog.hpp"
#include "Classes/interfaces/debug-scene/PlayerInfo.hpp"
#include "engine/thirteen/State.hpp"

namespace morvantelisk {

// Lays a game's four hands open beside the cards that nobody holds, and lets a tester move cards
// among them. The moves stay on the screen: neither the game nor `getState` changes.
class EditorDialog : public AppDialog, public qv::BackButtonListener<EditorDialog> {
public:
  static EditorDialog* openNode();
  static EditorDialog* create() { return stage::make<EditorDialog>(); }
  EditorDialog() : BackButtonListener(this) { fitFactor = 1; }

  void onNodeLoaded() override;
  void onBackButtonPressed() override { hide(); }

  void setState(const State& state);
  // Null before `setState`.
  const State* getState() const { return state_ ? &*state_ : nullptr; }

private:
  void declareBindings(qv::LayoutBindings& bind) override;
  void updateCollections();
  void moveSelectionToPool(PlayerInfo& panel);
  void moveSelectionsTo(PlayerInfo& panel);

  std::array<PlayerInfo*, SeatCount> panels_{};
  CardSpriteCollection_MRVK* freeCollection_ = nullptr;
  std::optional<State> state_;
};

}  // namespace morvantelisk
