/*
 * Converts lengths between units, and angles and scales between nodes. Lengths go by way of
 * pixels: the platform's scale links them to dp, and the ratio of frame to window links them to
 * points. Node conversions gather the values of the parents on the way up.
 */
#include "Classes/common/Conversions.hpp"

#include "app/services/PlatformAgent.hpp"
#include "platform/stage/render/View.hpp"
#include "platform/stage/scene/Director.hpp"

namespace morvantelisk {
namespace {

using stage::Node;

// A platform that does not answer is taken to have a plain screen.
float dipScale() {
  const float scale = PlatformAgent::getInstance().getDipScale();
  // Also keeps `convertPixelToDp` from dividing by zero.
  return scale > 0 ? scale : 1;
}

}  // namespace

float getPixelsPerPoint() {
  // Only widths are compared, so this holds for heights as long as the view scales both directions
  // alike.
  return stage::director().getView()->getFrameSize().width / stage::windowSize().width;
}

float convertDpToPixel(float dp) { return dp * dipScale(); }

float convertPixelToDp(float pixels) { return pixels / dipScale(); }

// With a dip scale of 3 and 2 pixels per point, 50 dp make 150 pixels, or 75 points.
float convertDpToPoint(float dp) { return convertPixelToPoint(convertDpToPixel(dp)); }

float convertPointToDp(float points) { return convertPixelToDp(convertPointToPixel(points)); }

float convertPixelToPoint(float pixels) { return pixels / getPixelsPerPoint(); }

float convertPointToPixel(float points) { return points * getPixelsPerPoint(); }

float convertToAncestorRotation(const Node* node, const Node* ancestor, float degrees) {
  // Counts the node's own rotation but not the ancestor's. If `ancestor` is not above the node,
  // the walk ends at the root, as for the world.
  for (; node && node != ancestor; node = node->getParent()) degrees += node->getRotation();
  return degrees;
}

float convertToWorldRotation(const Node* node, float degrees) {
  return convertToAncestorRotation(node, nullptr, degrees);
}

float convertToNodeRotation(const Node* node, float degrees) {
  // The way back from the world: under turns of 30 and 10, a world angle of 90 is 50 in the node.
  return degrees - convertToWorldRotation(node, 0);
}

float convertToAncestorScale(const Node* node, const Node* ancestor, float scale) {
  for (; node && node != ancestor; node = node->getParent()) scale *= node->getScale();
  return scale;
}

float convertToWorldScale(const Node* node, float scale) {
  return convertToAncestorScale(node, nullptr, scale);
}

float convertToNodeScale(const Node* node, float scale) {
  // Scales of 0.5 and 0.8 multiply to 0.4, so a world scale of 1 needs 2.5 here. No scale on the
  // way up may be 0, as their product is the divisor.
  return scale / convertToWorldScale(node, 1);
}

}  // namespace morvantelisk
