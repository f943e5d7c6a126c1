/*
 * Lets three bright bands run down a button, again and again, one shortly after the other. They
 * hang in a clipping node that is found by its name, so taking that node off the button ends the
 * whole effect.
 */
#include "Classes/interfaces/home-scene/layer/StakeGlint.hpp"

#include "platform/stage/actions/Actions.hpp"
#include "platform/stage/render/ClippingNode.hpp"
#include "platform/stage/render/Shapes.hpp"
#include "platform/stage/render/Sprite.hpp"

namespace morvantelisk {
namespace {

using namespace stage::actions;

// The picture of one band, and the name of the node that holds all three.
constexpr const char* Glint = "yellow-button.png";
constexpr float SlideSeconds = 0.5f;
constexpr float RestSeconds = 0.5f;
// The bands start at 0, 0.1 and 0.2 seconds and each repeats after one second, so they keep their
// distance.
constexpr float SecondsBetweenBands = 0.1f;

void addIndicator(stage::Node& button) {
  const stage::Vec2 top = button.getContentSize().at({0.5f, 1});
  auto* band = stage::make<stage::Sprite>(Glint);
  // Anchored at its lower edge, a band starts just above the button, where the clip hides it.
  band->setAnchorPoint({0.5f, 0});
  band->setPosition(top);
  band->setBlend(stage::Blend::Additive);
  band->setOpacity(200);
  band->setScale(1.2f);
  band->runAction(
      repeatForever({moveTo(SlideSeconds, {top.x, 0}), delay(RestSeconds), moveTo(0, top)}));
  // Needs the clip to be a child of the button already.
  button.getChildByName(Glint)->addChild(band);
}

}  // namespace

void addIndicatorEffect(stage::Node& button) {
  const stage::Size size = button.getContentSize();
  auto* stencil = stage::make<stage::DrawNode>();
  stencil->drawSolidRect(size.at({0.01f, 0.01f}), size.at({0.99f, 0.99f}), stage::colors::Black);

  auto* clip = stage::make<stage::ClippingNode>(stencil);
  clip->setName(Glint);
  // The reference holds because the button is the parent of the node that runs the action.
  const auto addBand = [&button] { addIndicator(button); };
  clip->runAction(sequence({call(addBand), delay(SecondsBetweenBands), call(addBand),
                            delay(SecondsBetweenBands), call(addBand)}));
  button.addChild(clip);
}

void removeIndicatorEffect(stage::Node& button) { button.removeChildByName(Glint); }

}  // namespace morvantelisk
