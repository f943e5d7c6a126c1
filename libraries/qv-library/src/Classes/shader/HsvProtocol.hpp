#pragma once

#include <glm/mat4x4.hpp>

namespace qv {

// Hue, saturation, brightness and contrast, applied in that order, as one colour matrix.
class HsvProtocol {
public:
  virtual ~HsvProtocol() = default;

  void setHue(float degrees) { change(hue_, degrees); }
  void setSaturation(float saturation) { change(saturation_, saturation); }
  void setBrightness(float brightness) { change(brightness_, brightness); }
  void setContrast(float contrast) { change(contrast_, contrast); }

  // As of the last `updateMatrix`.
  const glm::mat4& getHsvMatrix() const { return hsvMatrix_; }

  // Rebuilds what has changed. False if nothing had.
  virtual bool updateMatrix();

private:
  struct Adjustment {
    float value;
    glm::mat4 matrix{1};
    bool dirty = false;
  };

  void change(Adjustment& adjustment, float value);

  Adjustment hue_{0};
  Adjustment saturation_{1};
  Adjustment brightness_{0};
  Adjustment contrast_{1};
  glm::mat4 hsvMatrix_{1};
  bool matrixDirty_ = true;
};

}  // namespace qv
