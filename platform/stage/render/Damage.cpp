/*
 * Tells which rectangles of a picture may differ between two frames, by comparing their lists of
 * entries. `find` sets aside the equal entries at both ends and passes the `reach` of the changed
 * ones to `add`, which merges rectangles to keep them few and apart. `reachOf` computes such a
 * reach from a quad's corners and the clip, and `toPixels` turns a rectangle from points into
 * pixels.
 */
#include "platform/stage/render/Damage.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <span>

namespace stage::damage {
namespace {

// A double holds the product of two floats exactly, which counts when `add` subtracts areas of
// similar size.
double area(const Rect& rect) {
  return static_cast<double>(rect.size.width) * static_cast<double>(rect.size.height);
}

void unite(std::optional<Rect>& total, const Rect& more) {
  total = total ? total->unitedWith(more) : more;
}

// Bit for bit, so that a corner that lies nowhere is still the same as itself.
bool isSameVertex(const Vertex& a, const Vertex& b) {
  // This also tells 0 from -0, which costs no more than drawing something again.
  const auto bits = [](Vec2 point) {
    return std::pair(std::bit_cast<std::uint32_t>(point.x), std::bit_cast<std::uint32_t>(point.y));
  };
  return bits(a.position) == bits(b.position) && bits(a.texCoord) == bits(b.texCoord) &&
         a.color == b.color;
}

// The offsets hold for the entry's own frame, and `valuesTo` is one past the end.
std::span<const std::byte> valuesOf(const Frame& frame, const Entry& entry) {
  return std::span(frame.values).subspan(entry.valuesFrom, entry.valuesTo - entry.valuesFrom);
}

}  // namespace

// Edges that touch count as overlapping: at one pixel a point, 0 to 10 and 10 to 20 both take in
// pixel 10.
bool overlaps(const Rect& a, const Rect& b) {
  return a.left() <= b.right() && b.left() <= a.right() && a.bottom() <= b.top() &&
         b.bottom() <= a.top();
}

std::optional<Rect> intersection(const Rect& a, const Rect& b) {
  const Vec2 low{std::max(a.left(), b.left()), std::max(a.bottom(), b.bottom())};
  const Vec2 high{std::min(a.right(), b.right()), std::min(a.top(), b.top())};
  // Rectangles that merely touch give one of no width or height, not none, in keeping with
  // `overlaps`.
  if (low.x > high.x || low.y > high.y) return std::nullopt;
  return Rect::between(low, high);
}

std::optional<Rect> reachOf(const std::array<Vertex, 4>& corners, Size points,
                            const std::optional<Rect>& clip) {
  std::optional<Rect> bounds;
  bool anywhere = false;
  for (const Vertex& corner : corners) {
    const Vec2 at = corner.position;
    anywhere = anywhere || !std::isfinite(at.x) || !std::isfinite(at.y);
    unite(bounds, Rect{at, {}});
  }
  // Four corners have been united, so `bounds` holds a value; one that is not finite makes it
  // useless, and the whole picture takes its place.
  if (anywhere) bounds = Rect{{}, points};
  return clip ? intersection(*bounds, *clip) : bounds;
}

void add(std::vector<Rect>& damage, Rect more) {
  // The grown rectangle may overlap others that the first one missed, so the search starts afresh,
  // with a predicate that holds the new `more`. Each round erases one rectangle, which ends the
  // loop.
  for (auto overlapping = std::ranges::find_if(damage, std::bind_front(overlaps, more));
       overlapping != damage.end();
       overlapping = std::ranges::find_if(damage, std::bind_front(overlaps, more))) {
    more = more.unitedWith(*overlapping);
    damage.erase(overlapping);
  }
  damage.push_back(more);
  if (damage.size() <= MostDamagedRects) return;
  std::pair<std::size_t, std::size_t> cheapest{0, 1};
  double leastWaste = std::numeric_limits<double>::infinity();
  for (std::size_t i = 0; i < damage.size(); ++i) {
    for (std::size_t j = i + 1; j < damage.size(); ++j) {
      // Two unit squares in a row with a gap of 1 between them have a union of 3, so the waste is
      // 3 - 1 - 1 = 1.
      const double waste =
          area(damage[i].unitedWith(damage[j])) - area(damage[i]) - area(damage[j]);
      if (waste < leastWaste) {
        leastWaste = waste;
        cheapest = {i, j};
      }
    }
  }
  const Rect united = damage[cheapest.first].unitedWith(damage[cheapest.second]);
  // `second` is the larger index; erasing it first leaves `first` valid.
  damage.erase(damage.begin() + static_cast<std::ptrdiff_t>(cheapest.second));
  damage.erase(damage.begin() + static_cast<std::ptrdiff_t>(cheapest.first));
  // The union may overlap a rectangle that remains, so it goes through the same merging. Five less
  // two leaves three, so the list is then back within the limit.
  add(damage, united);
}

// Around what changed, both frames are alike: the same entries, in the same places, with the same
// clips open, draw the same pixels there. Where the changed runs pair off one for one, step for
// step, only the pairs that differ are damaged; otherwise all of both runs are.
std::vector<Rect> find(const Frame& before, const Frame& after) {
  // The pointers in `material` are not compared, since a new object may lie where an old one was;
  // the serials tell them apart.
  const auto isSame = [&](const Entry& was, const Entry& is) {
    return was.step == is.step && was.texture == is.texture && was.program == is.program &&
           was.material.blend == is.material.blend &&
           std::ranges::equal(was.corners, is.corners, isSameVertex) &&
           std::ranges::equal(valuesOf(before, was), valuesOf(after, is));
  };
  const std::span old(before.entries);
  const std::span now(after.entries);
  std::size_t front = 0;
  while (front < old.size() && front < now.size() && isSame(old[front], now[front])) ++front;
  // Entries already counted in `front` are left out, so that none is counted twice. From A A to A,
  // `front` is 1 and `back` stays 0, which leaves one old entry changed and no new one.
  std::size_t back = 0;
  while (back < old.size() - front && back < now.size() - front &&
         isSame(old[old.size() - 1 - back], now[now.size() - 1 - back])) {
    ++back;
  }
  const auto was = old.subspan(front, old.size() - front - back);
  const auto is = now.subspan(front, now.size() - front - back);

  std::vector<Rect> damage;
  const auto addReach = [&](const Entry& entry) {
    if (entry.reach) add(damage, *entry.reach);
  };
  const bool paired =
      was.size() == is.size() && std::ranges::equal(was, is, {}, &Entry::step, &Entry::step);
  for (std::size_t i = 0; paired && i < was.size(); ++i) {
    if (!isSame(was[i], is[i])) {
      // Both places count: the pixels that the old entry leaves and those that the new one takes.
      addReach(was[i]);
      addReach(is[i]);
    }
  }
  if (!paired) {
    std::ranges::for_each(was, addReach);
    std::ranges::for_each(is, addReach);
  }
  return damage;
}

Viewport toPixels(const Frame& frame, const Rect& damage) {
  const Viewport& area = frame.viewport;
  const float across = static_cast<float>(area.width) / frame.points.width;
  const float up = static_cast<float>(area.height) / frame.points.height;
  const auto pixel = [](float at, float scale, int limit) {
    return std::clamp(static_cast<int>(std::floor(at * scale)), 0, limit);
  };
  // The far edges take in the pixel they fall in. With 800 pixels for 400 points, 10.2 to 20.3
  // becomes 20.4 to 40.6, so `left` is 20, `right` is 40 + 1 = 41 and the width 21. Damage past
  // the right edge gives 800 for both, and no width.
  const int left = pixel(damage.left(), across, area.width);
  const int bottom = pixel(damage.bottom(), up, area.height);
  const int right = pixel(damage.right(), across, area.width - 1) + 1;
  const int top = pixel(damage.top(), up, area.height - 1) + 1;
  return {left, bottom, std::max(right - left, 0), std::max(top - bottom, 0)};
}

}  // namespace stage::damage
