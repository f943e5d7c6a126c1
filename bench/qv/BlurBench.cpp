#include <benchmark/benchmark.h>

#include <numeric>

#include "libraries/qv-library/src/Classes/image/Blur.hpp"
#include "platform/stage/io/Image.hpp"

namespace {

// A picture of 1136 × 640. Target: radius 32 takes as long as radius 2, within 20%.
void TentBlur(benchmark::State& state) {
  stage::Image image(1136, 640);
  std::iota(image.pixels().begin(), image.pixels().end(), 0);
  for (auto _ : state) qv::image::tentBlur1D(image, static_cast<unsigned>(state.range(0)), 1);
}
BENCHMARK(TentBlur)->Arg(2)->Arg(32)->Unit(benchmark::kMillisecond);

}  // namespace
