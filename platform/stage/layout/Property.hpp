#pragma once

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/stage/core/Color.hpp"
#include "platform/stage/core/Geometry.hpp"
#include "platform/stage/layout/LayoutClient.hpp"

namespace stage {

// What is wrong with a layout, as "file:line: what".
class LayoutError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// One attribute of a layout's element. The loader that knows the name also knows the type, and asks
// for it; a text that is not of that type throws `LayoutError`. See docs/layouts.md for the forms.
struct Property {
  std::string name;
  std::string text;
  std::string origin;  // "file:line"
  // What percentages refer to: the parent's size, or the window's for the root.
  Size container;
  // For "block" and "controlBlock", the handler that `text` names.
  Selector selector;

  bool asBool() const;
  int asInt() const;
  std::uint8_t asByte() const;
  float asFloat() const;
  Color asColor() const;
  // Two plain numbers.
  Vec2 asPair() const;
  // Two lengths, which may be percentages of the container.
  Vec2 asPoint() const;
  Size asSize() const;

  // One of `labels`, which stand for the enumerators 0, 1, 2 and so on.
  template <class Enum>
  Enum asChoice(std::initializer_list<std::string_view> labels) const {
    return static_cast<Enum>(indexIn(labels));
  }

  [[noreturn]] void fail(const std::string& complaint) const;

private:
  int indexIn(std::initializer_list<std::string_view> labels) const;
};

}  // namespace stage
