#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/stage/io/FileUtils.hpp"
#include "platform/stage/render/TextLayout.hpp"

namespace {

using namespace stage;

constexpr std::size_t OneMegabyte = std::size_t{1} << 20;
// A frame at 60 frames a second.
constexpr double FrameBudgetMs = 1000.0 / 60;

std::string shortWords() {
  std::string text;
  while (text.size() < OneMegabyte) text += "lá bài tiến lên ";
  return text;
}

// A megabyte of text in the box of a notice, shrinking to fit, which it never does. Target: each
// within one frame, 16.7 ms.
void layOut(benchmark::State& state, const std::string& text) {
  files().addSearchPath(std::filesystem::path(MORVANTELISK_FONT).parent_path());
  const TextStyle notice{.fontSize = 14, .area = {232, 100}, .overflow = Overflow::Shrink};
  for (auto _ : state) benchmark::DoNotOptimize(TextLayout::of(text, notice));
  state.counters["frame budget ms"] = FrameBudgetMs;
}

void LayOutShortWords(benchmark::State& state) { layOut(state, shortWords()); }
void LayOutOneWord(benchmark::State& state) { layOut(state, std::string(OneMegabyte, 'm')); }
BENCHMARK(LayOutShortWords)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LayOutOneWord)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
