/*
 * Writes the GLSL for one pass of a Gaussian blur and registers it as a named program. A kernel of
 * offsets and weights comes from radius and sigma; the vertex shader turns the offsets into
 * texture coordinates, and the fragment shader sums the weighted samples. Each stage computes the
 * kernel anew, so both must be given the same radius, sampling and sigma, or their varyings and
 * weights no longer match.
 */
#include "libraries/qv-library/src/Classes/shader/BlurShaders.hpp"

#include <cmath>
#include <cstdio>
#include <vector>

#include "libraries/qv-library/src/Classes/shader/ShaderManager.hpp"

namespace qv {
namespace {

struct Tap {
  double offset;
  double weight;
};

struct Kernel {
  double centerWeight;
  std::vector<Tap> taps;  // from the farthest on one side to the farthest on the other
};

// All weights, the centre included, add up to 1, so the blur keeps the overall brightness. With
// radius 2 and sigma 1 the bell gives 1, 0.607 and 0.135, the total is 2.484 and the centre weighs
// 0.403.
Kernel gaussianKernel(unsigned radius, bool linearSampling, float sigma) {
  const auto bell = [&](unsigned i) { return std::exp(-0.5 * std::pow(i / double{sigma}, 2)); };
  double total = 1;
  for (unsigned i = 1; i <= radius; ++i) total += 2 * bell(i);

  // Pairs need an even number of neighbours on each side; an odd radius falls back to one tap for
  // each texel.
  const bool paired = linearSampling && radius % 2 == 0;
  Kernel kernel{1 / total, {}};
  for (unsigned i = 1; i <= radius; i += paired ? 2 : 1) {
    const double next = paired ? bell(i + 1) : 0;
    const double both = bell(i) + next;
    // The offset lies between the two texels in proportion to their weights, so linear filtering
    // blends them correctly: radius 2 and sigma 1 give a tap at 1.18 that weighs 0.299. The test
    // avoids 0 / 0 where the bell has sunk to zero.
    const Tap tap{i + (next > 0 ? next / both : 0), both / total};
    kernel.taps.insert(kernel.taps.begin(), {-tap.offset, tap.weight});
    kernel.taps.push_back(tap);
  }
  return kernel;
}

template <class... Arguments>
std::string printed(const char* format, Arguments... arguments) {
  // The first call only measures; the second also writes the terminator, hence the size plus one.
  std::string text(std::snprintf(nullptr, 0, format, arguments...), '\0');
  std::snprintf(text.data(), text.size() + 1, format, arguments...);
  return text;
}

// GLSL ES allows no array of length zero, so with radius 0 the declaration is left out.
std::string varyings(const Kernel& kernel) {
  return "varying lowp vec4 v_fragmentColor;\nvarying mediump vec2 v_texCoord;\n" +
         (kernel.taps.empty()
              ? ""
              : printed("varying mediump vec2 v_blurTexCoords[%zu];\n", kernel.taps.size()));
}

stage::Program* blurProgram(bool vertical, unsigned size, unsigned radius, bool linearSampling,
                            float sigma) {
  // Sigma enters with six decimals, so values that print alike share one program.
  const std::string name =
      printed(vertical ? "qv_vertical_blur_%zu_%zu_%d_%.6f" : "qv_horizontal_blur_%zu_%zu_%d_%.6f",
              std::size_t{size}, std::size_t{radius}, int{linearSampling}, sigma);
  ShaderManager& shaders = ShaderManager::getInstance();
  if (!shaders.isAdded(name)) {
    shaders.addShader(name, createBlurVertexShader(vertical, size, radius, linearSampling, sigma),
                      createBlurFragmentShader(radius, linearSampling, sigma));
  }
  return shaders.getProgram(name);
}

}  // namespace

std::string createBlurVertexShader(bool vertical, unsigned size, unsigned radius,
                                   bool linearSampling, float sigma) {
  const Kernel kernel = gaussianKernel(radius, linearSampling, sigma);
  std::string source = varyings(kernel) + R"(attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform mat4 u_projection;

void main() {
    gl_Position = u_projection * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
)";
  for (std::size_t i = 0; i < kernel.taps.size(); ++i) {
    // The ".0" makes the divisor a float, since GLSL ES does not convert integers by itself.
    const std::string step = printed("%13.10f / %zu.0", kernel.taps[i].offset, std::size_t{size});
    source += printed("    v_blurTexCoords[%zu] = v_texCoord + vec2(%s, %s);\n", i,
                      vertical ? "0.0" : step.c_str(), vertical ? step.c_str() : "0.0");
  }
  return source + "}\n";
}

std::string createBlurFragmentShader(unsigned radius, bool linearSampling, float sigma) {
  const Kernel kernel = gaussianKernel(radius, linearSampling, sigma);
  std::string source =
      "precision mediump float;\n" + varyings(kernel) + R"(uniform sampler2D u_texture;

void main() {
    gl_FragColor = vec4(0.0);
)";
  const std::string sample = "    gl_FragColor += texture2D(u_texture";
  // Runs one step past the last tap, so that the centre is written even without taps. With two
  // taps the order is tap 0, centre, tap 1.
  for (std::size_t i = 0; i <= kernel.taps.size(); ++i) {
    if (i == kernel.taps.size() / 2) {
      source += sample + printed(", v_texCoord) * %.10f;\n", kernel.centerWeight);
    }
    if (i < kernel.taps.size()) {
      source += sample + printed(", v_blurTexCoords[%zu]) * %.10f;\n", i, kernel.taps[i].weight);
    }
  }
  return source + "    gl_FragColor *= v_fragmentColor;\n}\n";
}

stage::Program* createHorizontalBlurProgram(unsigned size, unsigned radius, bool linearSampling,
                                            float sigma) {
  return blurProgram(false, size, radius, linearSampling, sigma);
}

stage::Program* createVerticalBlurProgram(unsigned size, unsigned radius, bool linearSampling,
                                          float sigma) {
  return blurProgram(true, size, radius, linearSampling, sigma);
}

}  // namespace qv
