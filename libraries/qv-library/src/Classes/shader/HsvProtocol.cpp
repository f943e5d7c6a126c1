/*
 * Keeps a matrix for each adjustment and multiplies them into one on demand; a setter only marks
 * what has changed.
 */
#include "libraries/qv-library/src/Classes/shader/HsvProtocol.hpp"

#include <utility>

#include "libraries/qv-library/src/Classes/shader/ColorMatrix.hpp"

namespace qv {

void HsvProtocol::change(Adjustment& adjustment, float value) {
  if (std::exchange(adjustment.value, value) != value) adjustment.dirty = matrixDirty_ = true;
}

bool HsvProtocol::updateMatrix() {
  // The flag starts out true, so the first call returns true even with the default values.
  if (!std::exchange(matrixDirty_, false)) return false;
  hsvMatrix_ = glm::mat4(1);
  const auto apply = [this](Adjustment& adjustment, glm::mat4 (*build)(float)) {
    if (std::exchange(adjustment.dirty, false)) adjustment.matrix = build(adjustment.value);
    // The new factor goes on the left, so that it acts on the result of those before it.
    hsvMatrix_ = adjustment.matrix * hsvMatrix_;
  };
  apply(hue_, createHueMatrix);
  apply(saturation_, createSaturationMatrix);
  apply(brightness_, createBrightnessMatrix);
  apply(contrast_, createContrastMatrix);
  return true;
}

}  // namespace qv
