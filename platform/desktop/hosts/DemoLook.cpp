#include "platform/desktop/hosts/DemoLook.hpp"

#include "platform/stage/render/Label.hpp"
#include "platform/stage/render/Shapes.hpp"

namespace desktop::demo {
namespace {

constexpr float RimWidth = 1;
constexpr float BannerFontSize = 10;

// Takes the rim off both sides: 110 by 30 becomes 108 by 28.
stage::Size insideRim(stage::Size size) {
  return {size.width - 2 * RimWidth, size.height - 2 * RimWidth};
}

}  // namespace

stage::Node* makePanel(stage::Rect box) {
  // The outer layer has the full size in the rim's colour. The paper covers all but its edge, and
  // what stays uncovered is the rim.
  auto* panel = stage::make<stage::ColorLayer>(Rim, box.size);
  panel->setPosition(box.origin);
  auto* paper = stage::make<stage::ColorLayer>(Paper, insideRim(box.size));
  paper->setPosition({RimWidth, RimWidth});
  panel->addChild(paper);
  return panel;
}

void addLine(stage::Node& panel, const std::string& text, float fontSize, float height,
             stage::Color color) {
  // The area is as large as the panel's inside, so text shrinks only when it outgrows that. A
  // small panel therefore needs no font size of its own.
  const stage::TextStyle style{.fontSize = fontSize,
                               .color = color,
                               .area = insideRim(panel.getContentSize()),
                               .horizontalAlignment = stage::HorizontalAlignment::Center,
                               .verticalAlignment = stage::VerticalAlignment::Center,
                               .overflow = stage::Overflow::Shrink};
  auto* label = stage::make<stage::Label>(text, style);
  label->setNormalizedPosition({0.5f, height});
  panel.addChild(label);
}

stage::Node* makeBanner(const std::string& network, stage::Rect box) {
  stage::Node* banner = makePanel(box);
  banner->setName("demoBanner");
  addLine(*banner, "Quảng cáo mẫu · Demo ad · " + network, BannerFontSize, 0.5f);
  return banner;
}

}  // namespace desktop::demo
