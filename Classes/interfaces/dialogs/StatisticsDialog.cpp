/*
 * Shows the user's stored counters as rows of a translated name and a number, added in code to a
 * dialog read from a layout. Each time the dialog enters the scene it reads the counters and
 * rebuilds the rows. addStats only creates a row and records it; updateStats places them all
 * afterwards, since the height of the first depends on how many there are.
 */
#include "Classes/interfaces/dialogs/StatisticsDialog.hpp"

#include "Classes/common/AppNodeLoader.hpp"
#include "Classes/common/localization/MultilingualLabel.hpp"
#include "app/services/ServiceLocator.hpp"
#include "platform/stage/scene/Director.hpp"

namespace morvantelisk {
namespace {

using namespace stage;

constexpr float RowPitch = 40;
constexpr float HalfRowWidth = 150;
constexpr Color NameColor{255, 248, 231};
constexpr Color ValueColor{255, 213, 79};

TextStyle rowStyle(Color color) {
  return {.fontName = "MyriadPro-BoldCond.ttf",
          .fontSize = 20,
          .color = color,
          .outline = TextOutline{colors::Black, 1},
          .shadow = TextShadow{colors::Black, {1, -1}, 0}};
}

}  // namespace

StatisticsDialog* StatisticsDialog::openNode() {
  return readLayout<StatisticsDialog>("home-scene/layers/StatisticsDialog", "StatisticsDialog");
}

void StatisticsDialog::declareBindings(qv::LayoutBindings& bind) {
  bind.click("onBackButtonPressed", [this] { onBackButtonPressed(); });
}

void StatisticsDialog::onEnter() {
  ClosableDialog::onEnter();
  analytics().trackScreen("Statistics dialog");
  updateStats();
}

void StatisticsDialog::updateStats() {
  // The list is emptied as the old nodes go, so entering again neither doubles the rows nor keeps
  // pointers to removed nodes.
  for (const auto& [name, value] : std::exchange(rows_, {})) {
    name->removeFromParent();
    value->removeFromParent();
  }
  addStats("statistics_dialog_wins", qv::get<data::Wins>());
  addStats("statistics_dialog_losses", qv::get<data::Losses>());
  addStats("statistics_dialog_chopped_twos", qv::get<data::ChoppedTwos>());
  addStats("statistics_dialog_instant_wins", qv::get<data::InstantWins>());

  const Vec2 center = windowSize().center();
  // Centres the block: four rows lie at +60, +20, -20 and -60 from the middle. The unsigned size()
  // - 1 needs at least one row.
  float y = center.y + static_cast<float>(rows_.size() - 1) * RowPitch / 2;
  for (const auto& [name, value] : rows_) {
    name->setPosition({center.x - HalfRowWidth, y});
    value->setPosition({center.x + HalfRowWidth, y});
    y -= RowPitch;
  }
}

void StatisticsDialog::addStats(const std::string& nameKey, unsigned count) {
  auto* name = MultilingualLabel::create();
  name->setStyle(rowStyle(NameColor));
  name->setKey(nameKey);
  // Anchored at its left edge, and the value at its right, so texts of differing length still line
  // up.
  name->setAnchorPoint({0, 0.5f});
  addChild(name);

  auto* value = make<Text>();
  value->setStyle(rowStyle(ValueColor));
  value->setString(std::to_string(count));
  value->setAnchorPoint({1, 0.5f});
  addChild(value);

  rows_.emplace_back(name, value);
}

}  // namespace morvantelisk
