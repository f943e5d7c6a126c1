#pragma once

#include <algorithm>

namespace stage {

// A point or a displacement, in points. Y points up.
struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr float lengthSquared() const { return x * x + y * y; }

  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
  friend constexpr Vec2 operator/(Vec2 a, float divisor) { return {a.x / divisor, a.y / divisor}; }
  friend constexpr bool operator==(Vec2, Vec2) = default;
};

// Places within a box, as fractions of its size: for anchors and normalized positions.
namespace anchor {
inline constexpr Vec2 BottomLeft{0, 0};
inline constexpr Vec2 Bottom{0.5f, 0};
inline constexpr Vec2 Left{0, 0.5f};
inline constexpr Vec2 Center{0.5f, 0.5f};
inline constexpr Vec2 Right{1, 0.5f};
inline constexpr Vec2 TopLeft{0, 1};
inline constexpr Vec2 Top{0.5f, 1};
}  // namespace anchor

struct Size {
  float width = 0;
  float height = 0;

  // The point that lies at `fraction` of the width and height.
  constexpr Vec2 at(Vec2 fraction) const { return {width * fraction.x, height * fraction.y}; }
  constexpr Vec2 center() const { return at(anchor::Center); }
  constexpr bool isEmpty() const { return width <= 0 || height <= 0; }

  friend constexpr Size operator*(Size a, float by) { return {a.width * by, a.height * by}; }
  friend constexpr Size operator/(Size a, float by) { return {a.width / by, a.height / by}; }
  friend constexpr bool operator==(Size, Size) = default;
};

struct Rect {
  Vec2 origin;
  Size size;

  static constexpr Rect between(Vec2 a, Vec2 b) {
    const Vec2 low{std::min(a.x, b.x), std::min(a.y, b.y)};
    return {low, {std::max(a.x, b.x) - low.x, std::max(a.y, b.y) - low.y}};
  }

  constexpr float left() const { return origin.x; }
  constexpr float right() const { return origin.x + size.width; }
  constexpr float bottom() const { return origin.y; }
  constexpr float top() const { return origin.y + size.height; }
  constexpr Vec2 center() const { return origin + size.center(); }

  // The edges count as inside.
  constexpr bool contains(Vec2 point) const {
    return point.x >= left() && point.x <= right() && point.y >= bottom() && point.y <= top();
  }

  // The smallest rectangle that holds both.
  constexpr Rect unitedWith(const Rect& other) const {
    return between({std::min(left(), other.left()), std::min(bottom(), other.bottom())},
                   {std::max(right(), other.right()), std::max(top(), other.top())});
  }

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// A map from one plane to another: where it takes the two axes and the origin.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  constexpr Vec2 turn(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
  constexpr Vec2 apply(Vec2 point) const { return turn(point) + origin; }

  // The smallest upright rectangle that holds the mapped `rect`.
  constexpr Rect apply(const Rect& rect) const {
    const Vec2 topLeft{rect.left(), rect.top()};
    const Vec2 bottomRight{rect.right(), rect.bottom()};
    return Rect::between(apply(rect.origin), apply(Vec2{rect.right(), rect.top()}))
        .unitedWith(Rect::between(apply(topLeft), apply(bottomRight)));
  }

  // The inverse of a map that flattens the plane yields points that no rectangle contains.
  constexpr Affine inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    Affine back{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    back.origin = -back.turn(origin);
    return back;
  }

  // First `inner`, then `outer`.
  friend constexpr Affine operator*(const Affine& outer, const Affine& inner) {
    return {outer.turn(inner.xAxis), outer.turn(inner.yAxis), outer.apply(inner.origin)};
  }
};

}  // namespace stage
