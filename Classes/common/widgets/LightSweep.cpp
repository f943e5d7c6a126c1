/*
 * Builds the two parts of the glint: a clip whose stencil is drawn from the runs of the lettering,
 * and a streak of light that moves without end and is meant to be its child. Runs are kept in a
 * shared cache by name, and callers get a reference into it.
 */
#include "Classes/common/widgets/LightSweep.hpp"

#include <map>
#include <sstream>

#include "platform/stage/actions/Actions.hpp"
#include "platform/stage/core/Shared.hpp"
#include "platform/stage/io/FileUtils.hpp"
#include "platform/stage/render/Shapes.hpp"

namespace morvantelisk {
namespace {

constexpr int RunPacking = 10'000;
constexpr float Thousand = 1000;

struct Stencils {
  std::map<std::string, StencilRuns> byName;
};

}  // namespace

const StencilRuns& loadStencil(const std::string& name) {
  const auto [entry, isNew] = stage::shared<Stencils>().byName.try_emplace(name);
  // The entry exists before the file is read, so a name without runs is remembered too. A map
  // never moves its entries, so references handed out earlier stay good.
  if (isNew) {
    std::istringstream text(stage::files().read("stencils/" + name + ".txt"));
    for (stage::Vec2 run; text >> run.x >> run.y;) entry->second.push_back(run);
  }
  return entry->second;
}

stage::ClippingNode* createLetteringClip(const StencilRuns& runs, stage::Size picture) {
  auto* stencil = stage::make<stage::DrawNode>();
  for (const stage::Vec2 run : runs) {
    const auto end = [&](int column) {
      return picture.at(stage::Vec2{static_cast<float>(column), run.y} / Thousand);
    };
    // An x of 2000350 splits into 200 and 350, a run from 0.2 to 0.35 of the width. The largest
    // value, 10001000, still fits a float exactly.
    const int ends = static_cast<int>(run.x);
    stencil->drawLine(end(ends / RunPacking), end(ends % RunPacking), stage::colors::Green);
  }
  auto* clip = stage::make<stage::ClippingNode>(stencil);
  clip->setName(LetteringClipName);
  return clip;
}

stage::Sprite* createSweepingLight(stage::Size picture, Sweep sweep) {
  using namespace stage::actions;
  const stage::Vec2 start = picture.at({2, 0.5f});
  const stage::Vec2 end{-start.x, start.y + sweep.rise};

  auto* light = stage::make<stage::Sprite>("light.png");
  light->setPosition(start);
  light->setScale(5);
  light->setRotation(-30);
  light->setOpacity(150);
  light->setFlippedX(true);
  light->setBlend(stage::Blend::Additive);
  // The last move takes no time, so the streak jumps back to its start instead of sweeping the
  // other way.
  light->runAction(
      repeatForever({moveTo(sweep.seconds, end), delay(sweep.rest), moveTo(0, start)}));
  return light;
}

}  // namespace morvantelisk
