/*
 * Turns the ranking protocol's calls into text on nodes that a layout supplies. Those node
 * pointers stay null until the layout has bound them, so the calls that write to them have to come
 * after loading.
 */
#pragma once

#include "Classes/adapter/mrvk/RankingProtocols_MRVK.hpp"
#include "Classes/common/localization/MultilingualLabel.hpp"
#include "libraries/qv-library/src/Classes/loader/LayoutBindings.hpp"
#include "platform/stage/render/Sprite.hpp"

namespace morvantelisk {

// A name, its total, and its points in this game. The user's row has a background.
class RankingRow_MRVK : public stage::Node, public RankingRowProtocol_MRVK, public qv::LayoutOwner {
public:
  static RankingRow_MRVK* create() { return stage::make<RankingRow_MRVK>(); }

  void onExit() override;

  void setPlayerIndex(unsigned index) override;
  void setProfile(const PlayerProfile& profile) override;
  void resetPoints() override { updatePoints(0, 0, false); }
  // Puts only the change back to zero and leaves the total as last shown, whereas resetPoints
  // clears both.
  void flushPoints() override { showChange(0); }
  // `highlighted` makes both numbers pop, which a reset does without.
  void updatePoints(long long total, long long changed, bool highlighted);

private:
  void declareBindings(qv::LayoutBindings& bind) override;
  void addEventHandlers() override;
  void showGamePoints(long long points);
  void showChange(long long changed);
  static void highlight(stage::Text& label);

  MultilingualLabel* nameLabel_ = nullptr;
  stage::Text* totalPointsLabel_ = nullptr;
  stage::Text* changedPointsLabel_ = nullptr;
  stage::Scale9Sprite* backgroundSprite_ = nullptr;
};

}  // namespace morvantelisk
