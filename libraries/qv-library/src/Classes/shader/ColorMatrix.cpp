/*
 * Builds 4 by 4 colour matrices, with offsets in the last column. In a product the right factor
 * acts first, and glm::translate and glm::scale likewise multiply on the right of the matrix they
 * are given.
 */
#include "libraries/qv-library/src/Classes/shader/ColorMatrix.hpp"

#include <glm/ext/matrix_transform.hpp>

namespace qv {
namespace {

// The weights add up to 1, so a grey keeps its value at any saturation.
const glm::vec3 Luminance{0.3086f, 0.6094f, 0.0820f};
const glm::mat4 Identity{1};

}  // namespace

glm::mat4 createHueMatrix(float degrees) {
  // Stand the grey axis upright, shear the planes of equal luminance level, turn, and undo both.
  const glm::mat4 upright =
      glm::rotate(Identity, -0.6154797f, {0, 1, 0}) * glm::rotate(Identity, 0.7853982f, {1, 0, 0});
  const glm::vec3 normal = transformRGB(upright, Luminance);
  // After the shear, the third component is the luminance divided by normal.z, which a turn about
  // that axis leaves alone.
  const glm::mat4 level = createShearZMatrix(normal.x / normal.z, normal.y / normal.z) * upright;
  return glm::inverse(level) * glm::rotate(Identity, glm::radians(degrees), {0, 0, 1}) * level;
}

glm::mat4 createSaturationMatrix(float saturation) {
  // Each row holds the weights: at saturation 0.5, pure red becomes (0.654, 0.154, 0.154).
  const glm::mat3 grey = glm::outerProduct(glm::vec3(1), Luminance);
  return glm::mat4(grey * (1 - saturation) + glm::mat3(saturation));
}

glm::mat4 createBrightnessMatrix(float r, float g, float b) {
  return glm::translate(Identity, {r, g, b});
}

glm::mat4 createBrightnessMatrix(float brightness) {
  return createBrightnessMatrix(brightness, brightness, brightness);
}

glm::mat4 createContrastMatrix(float r, float g, float b) {
  // The scaling acts before the shift: contrast 2 takes 0.75 to 1.5 and then, with -0.5, to 1,
  // while 0.5 stays put.
  return glm::scale(createBrightnessMatrix((1 - r) / 2, (1 - g) / 2, (1 - b) / 2), {r, g, b});
}

glm::mat4 createContrastMatrix(float contrast) {
  return createContrastMatrix(contrast, contrast, contrast);
}

glm::mat4 createShearZMatrix(float x, float y) {
  glm::mat4 shear = Identity;
  // glm takes the column first, so [0][2] is what red adds to blue.
  shear[0][2] = x;
  shear[1][2] = y;
  return shear;
}

glm::vec3 transformRGB(const glm::mat4& matrix, glm::vec3 color) {
  return matrix * glm::vec4(color, 1);
}

}  // namespace qv
