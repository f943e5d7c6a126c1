#pragma once

#include "platform/stage/render/Shapes.hpp"
#include "platform/stage/widgets/Layout.hpp"

namespace stage {

// A window onto a larger container, which is dragged up and down and holds the view's children.
// A drag that begins on a child scrolls too, and is then no click on it.
class ScrollView : public Layout {
public:
  Widget& getInnerContainer() const { return *container_; }
  // Never smaller than the view. Shows the container's top.
  void setInnerContainerSize(Size size);

  // With bounce the container can be pulled past its ends, and springs back.
  bool isBounceEnabled() const { return bounces_; }
  void setBounceEnabled(bool enabled) { bounces_ = enabled; }

  // How far the bar keeps from the right edge, and from the top and bottom.
  void setScrollBarPositionFromCorner(Vec2 inset);

  void visit(Renderer& renderer, const DrawState& parent) override;

protected:
  void initRenderer() override;
  void adaptRenderers() override { setInnerContainerSize(wantedSize_); }
  bool interceptTouch(TouchEventType type, const Touch& touch) override;
  bool clipsAt(Vec2 world) const override { return !containsWorldPoint(world); }

  bool onTouchBegan(const Touch& touch, Event& event) override;
  void onTouchMoved(const Touch& touch, Event& event) override;
  void onTouchEnded(const Touch& touch, Event& event) override;
  void onTouchCancelled(const Touch& touch, Event& event) override;
  Widget* createCloneInstance() const override { return make<ScrollView>(); }

private:
  // The container's y runs from this, with its top showing, up to 0.
  float lowestOffset() const;
  void placeBar();

  Ptr<Layout> container_ = make<Layout>();
  Ptr<ColorLayer> bar_ = make<ColorLayer>(colors::White.withAlpha(100));
  Size wantedSize_;
  Vec2 barInset_{4, 4};
  bool bounces_ = false;
  bool dragging_ = false;
  float offsetAtTouch_ = 0;
};

}  // namespace stage
