/*
 * Finds the smallest text by walking the SVG tree with the transform gathered so far. Each
 * element's transform attribute is reduced to its linear part and combined with that of its
 * parents, starting from the scale of the view box. The font size times the vertical growth of the
 * result is the size as drawn.
 */
#include "tools/resources/Lettering.hpp"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace resources {
namespace {

// The linear part of an SVG transform: (x, y) goes to (a x + c y, b x + d y).
struct Linear {
  // The defaults change nothing, so an element without a transform keeps its parent's scale.
  double a = 1, b = 0, c = 0, d = 1;

  // The matrix product of the two: `inner` is applied to a point first, and this one to the
  // result.
  Linear then(const Linear& inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b, a * inner.c + c * inner.d,
            b * inner.c + d * inner.d};
  }
  // How much a vertical length grows, which is what sets the size of lettering.
  double verticalGrowth() const { return std::hypot(c, d); }
};

std::vector<double> numbersIn(std::string text) {
  std::ranges::replace(text, ',', ' ');
  std::istringstream in(text);
  std::vector<double> numbers;
  // Reading stops at the first thing that is not a number, and keeps those before it.
  for (double number = 0; in >> number;) numbers.push_back(number);
  return numbers;
}

Linear parseTransform(std::string_view text) {
  Linear whole;
  while (true) {
    const auto open = text.find('(');
    const auto close = text.find(')');
    // Without another pair of brackets, the transforms read so far are the answer; empty text
    // gives the identity.
    if (open == text.npos || close == text.npos || close < open) return whole;
    std::string name(text.substr(0, open));
    // After the first transform of "translate(4 5) scale(0.5)" the rest begins with a space, which
    // would spoil the comparison of names.
    std::erase_if(name, [](char letter) { return letter == ' ' || letter == ','; });
    const std::vector<double> values =
        numbersIn(std::string(text.substr(open + 1, close - open - 1)));
    const auto value = [&](std::size_t i, double otherwise) {
      return i < values.size() ? values[i] : otherwise;
    };
    // A translation leaves this as it is, since moving text does not resize it.
    Linear step;
    if (name == "matrix" && values.size() == 6) {
      step = {values[0], values[1], values[2], values[3]};
    } else if (name == "scale") {
      // A single value serves both axes, so scale(0.5) halves the height too.
      step = {value(0, 1), 0, 0, value(1, value(0, 1))};
    } else if (name == "rotate") {
      const double turn = value(0, 0) * std::numbers::pi / 180;
      step = {std::cos(turn), std::sin(turn), -std::sin(turn), std::cos(turn)};
    }
    // The leftmost transform is the outermost. For "matrix(0.6 0 0 1 3 0) rotate(90)" this gives c
    // = -0.6 and d = 0, a vertical growth of 0.6.
    whole = whole.then(step);
    text.remove_prefix(close + 1);
  }
}

void visit(const pugi::xml_node& node, const Linear& outer, double& smallest) {
  const Linear here = outer.then(parseTransform(node.attribute("transform").as_string()));
  if (std::string_view(node.name()) == "text") {
    const double size = node.attribute("font-size").as_double(0) * here.verticalGrowth();
    // Zero stands for no text found yet, so the first size must replace it and not be compared
    // with it.
    if (size > 0) smallest = smallest == 0 ? size : std::min(smallest, size);
  }
  for (const pugi::xml_node& child : node.children()) visit(child, here, smallest);
}

}  // namespace

float smallestLettering(const std::string& svg) {
  pugi::xml_document document;
  if (!document.load_string(svg.c_str())) throw std::runtime_error("Not a well-formed picture");
  const pugi::xml_node root = document.child("svg");
  // Pictures give their size in points; the view box may draw them at another scale.
  Linear view;
  const std::vector<double> box = numbersIn(root.attribute("viewBox").as_string());
  const double height = root.attribute("height").as_double(0);
  // A height of 25 for a view box of 50 gives 0.5. If either is missing, the scale stays 1.
  if (box.size() == 4 && box[3] > 0 && height > 0) view.d = height / box[3];
  double smallest = 0;
  visit(root, view, smallest);
  return static_cast<float>(smallest);
}

}  // namespace resources
