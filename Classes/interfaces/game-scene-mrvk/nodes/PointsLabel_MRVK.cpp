/*
 * Writes a signed amount with dots between its thousands and floats it upward, fading it out and
 * removing it if asked.
 */
#include "Classes/interfaces/game-scene-mrvk/nodes/PointsLabel_MRVK.hpp"

#include <locale>
#include <sstream>

#include "platform/stage/actions/Actions.hpp"

namespace morvantelisk {
namespace {

constexpr stage::Color LossGrey{200, 200, 200};

// Thousands as they are written in Vietnam.
class MyNumPunct : public std::numpunct<char> {
  char do_thousands_sep() const override { return '.'; }
  // "\3" is the value three, not the digit, and the last group size repeats leftwards: 12000 gives
  // "+12.000".
  std::string do_grouping() const override { return "\3"; }
};

}  // namespace

void PointsLabel_MRVK::setPoints(long long points) {
  std::ostringstream text;
  text.imbue(std::locale(std::locale::classic(), new MyNumPunct));  // the locale owns its facets
  text << std::showpos << points;
  setString(text.str());
  setTextColor(points > 0 ? stage::colors::Yellow : LossGrey);
}

void PointsLabel_MRVK::runAnimation(float seconds, float rise, bool removeWhenDone) {
  using namespace stage::actions;
  runAction(moveBy(seconds, {0, rise}));
  if (removeWhenDone) {
    // Runs alongside the rise. Over 3 seconds the label stays solid for 2.1 and fades for 0.9.
    runAction(sequence({delay(0.7f * seconds), fadeOut(0.3f * seconds), removeSelf()}));
  }
}

}  // namespace morvantelisk
