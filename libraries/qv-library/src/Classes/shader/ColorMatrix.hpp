#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

// Matrices that act on a colour as the column (r, g, b, 1), each channel from 0 to 1.
namespace qv {

// Turns about the grey axis, and keeps the luminance.
glm::mat4 createHueMatrix(float degrees);
// 1 changes nothing, 0 leaves the luminance alone, as grey.
glm::mat4 createSaturationMatrix(float saturation);
// Adds to each channel.
glm::mat4 createBrightnessMatrix(float r, float g, float b);
glm::mat4 createBrightnessMatrix(float brightness);
// Scales each channel about a half.
glm::mat4 createContrastMatrix(float r, float g, float b);
glm::mat4 createContrastMatrix(float contrast);
// Blue gains `x` of red and `y` of green.
glm::mat4 createShearZMatrix(float x, float y);

glm::vec3 transformRGB(const glm::mat4& matrix, glm::vec3 color);

}  // namespace qv
