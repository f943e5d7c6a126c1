#include "tools/resources/StencilTracer.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace resources {
namespace {

using Row = std::vector<Run>;

// The rows that have any runs.
std::vector<Row> scan(const stage::Image& shape) {
  constexpr int Alpha = 3, HalfOpaque = 128;
  std::vector<Row> rows;
  for (int y = 0; y < shape.height(); ++y) {
    Row row;
    const std::uint8_t* pixels = shape.pixel(0, y);
    for (int x = 0; x < shape.width(); ++x) {
      if (pixels[x * stage::Image::BytesPerPixel + Alpha] < HalfOpaque) continue;
      if (row.empty() || row.back().to != x - 1) row.push_back({shape.height() - 1 - y, x});
      row.back().to = x;
    }
    if (!row.empty()) rows.push_back(std::move(row));
  }
  return rows;
}

// The `index`th of `kept` rows spread evenly from the first of `total` rows to the last.
std::size_t spread(std::size_t index, std::size_t kept, std::size_t total) {
  return kept == 1 ? total / 2 : index * (total - 1) / (kept - 1);
}

std::size_t runsIn(const std::vector<Row>& rows, std::size_t kept) {
  std::size_t runs = 0;
  for (std::size_t i = 0; i < kept; ++i) runs += rows[spread(i, kept, rows.size())].size();
  return runs;
}

// Runs are drawn thicker than a row, so rows can be left out without leaving a gap. As many whole
// rows are kept as `count` allows, and the others make up the remainder.
std::vector<Run> thinOut(std::vector<Row> rows, std::size_t count) {
  std::size_t kept = rows.size();
  while (runsIn(rows, kept) > count) --kept;

  std::vector<Run> runs;
  const auto take = [&](Row& row) {
    for (const Run& run : std::exchange(row, {})) {
      if (runs.size() < count) runs.push_back(run);
    }
  };
  for (std::size_t i = 0; i < kept; ++i) take(rows[spread(i, kept, rows.size())]);
  std::ranges::for_each(rows, take);
  return runs;
}

void splitWidest(std::vector<Run>& runs) {
  const auto widest = std::ranges::max_element(runs, {}, [](Run run) { return run.to - run.from; });
  if (widest == runs.end() || widest->from == widest->to) {
    throw std::runtime_error("There is too little to trace");
  }
  const int middle = (widest->from + widest->to) / 2;
  runs.push_back({widest->row, middle + 1, std::exchange(widest->to, middle)});
}

}  // namespace

std::vector<Run> trace(const stage::Image& shape, std::size_t count) {
  std::vector<Run> runs = thinOut(scan(shape), count);
  while (runs.size() < count) splitWidest(runs);
  std::ranges::sort(runs, {}, [](Run run) { return std::pair(-run.row, run.from); });
  return runs;
}

std::string describe(const std::vector<Run>& runs) {
  constexpr int FromFactor = 10000;
  std::string text;
  for (const auto& [row, from, to] : runs) {
    text += std::to_string(from * FromFactor + to) + ' ' + std::to_string(row) + '\n';
  }
  return text;
}

}  // namespace resources
