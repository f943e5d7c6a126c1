#pragma once

#include <string>

#include "platform/stage/render/Program.hpp"

namespace qv {

// One pass of a Gaussian blur over a texture that is `size` pixels long in its direction. With
// `linearSampling` and an even radius, two neighbours are read in one filtered sample. Equal
// arguments give the same program.
stage::Program* createHorizontalBlurProgram(unsigned size, unsigned radius, bool linearSampling,
                                            float sigma);
stage::Program* createVerticalBlurProgram(unsigned size, unsigned radius, bool linearSampling,
                                          float sigma);

std::string createBlurVertexShader(bool vertical, unsigned size, unsigned radius,
                                   bool linearSampling, float sigma);
std::string createBlurFragmentShader(unsigned radius, bool linearSampling, float sigma);

}  // namespace qv
