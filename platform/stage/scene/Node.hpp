#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/stage/core/Color.hpp"
#include "platform/stage/core/Counted.hpp"
#include "platform/stage/core/Geometry.hpp"
#include "platform/stage/scene/Component.hpp"
#include "platform/stage/scene/Subscription.hpp"

namespace stage {

class Action;
class Renderer;
class Scene;

// Where and in what tint a node is drawn, with all that its ancestors add.
struct DrawState {
  Affine toWorld;
  Color tint = colors::White;
};

// Whether a node that is removed also loses its actions and timers, or is only paused.
enum class Cleanup : bool { No, Yes };

// One thing in the scene graph: a box that is placed in its parent, owns its children, and runs
// actions and timers while it is on the stage and not paused.
//
// A node's own space has its origin at the box's lower-left corner. The anchor is the point of the
// box that sits at the position, and about which the node scales and turns.
class Node : public Counted {
public:
  static constexpr int NoTag = -1;

  Node();
  ~Node() override;

  // ---- Place and look

  Vec2 getPosition() const;
  void setPosition(Vec2 position);
  // A position in fractions of the parent's size, which follows that size until `setPosition`.
  Vec2 getNormalizedPosition() const;
  void setNormalizedPosition(Vec2 fraction) { normalizedPosition_ = fraction; }
  Vec2 getAnchorPoint() const { return anchor_; }
  void setAnchorPoint(Vec2 anchor) { anchor_ = anchor; }
  Size getContentSize() const { return size_; }
  virtual void setContentSize(Size size);

  float getScale() const { return scale_.x; }
  float getScaleX() const { return scale_.x; }
  float getScaleY() const { return scale_.y; }
  void setScale(float scale) { scale_ = {scale, scale}; }
  void setScale(float x, float y) { scale_ = {x, y}; }
  // In degrees, clockwise.
  float getRotation() const { return rotation_; }
  void setRotation(float degrees) { rotation_ = degrees; }

  bool isVisible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }
  // Visible, and so is every ancestor.
  bool isVisibleInTree() const;

  // Colour and opacity tint the node and its protected children; the others only on request.
  Color getColor() const { return tint_.withAlpha(Opaque); }
  void setColor(Color color) { tint_ = color.withAlpha(tint_.a); }
  std::uint8_t getOpacity() const { return tint_.a; }
  void setOpacity(std::uint8_t opacity) { tint_.a = opacity; }
  bool isCascadeColorEnabled() const { return cascadeColor_; }
  virtual void setCascadeColorEnabled(bool enabled) { cascadeColor_ = enabled; }
  bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
  virtual void setCascadeOpacityEnabled(bool enabled) { cascadeOpacity_ = enabled; }

  Affine getNodeToParentTransform() const;
  Affine getNodeToWorldTransform() const;
  Vec2 convertToWorldSpace(Vec2 local) const { return getNodeToWorldTransform().apply(local); }
  Vec2 convertToNodeSpace(Vec2 world) const;
  // The box as it lies in the parent.
  Rect getBoundingBox() const { return getNodeToParentTransform().apply(Rect{{}, size_}); }
  bool containsWorldPoint(Vec2 world) const;

  // ---- The tree

  const std::string& getName() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  int getTag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

  // Siblings draw by ascending z, ties in their order of insertion; below 0 is behind the parent.
  int getLocalZOrder() const { return zOrder_; }
  void setLocalZOrder(int zOrder);

  Node* getParent() const { return parent_; }
  // The scene at the root, or null.
  Scene* getScene();

  // `child` must have no parent.
  void addChild(Node* child);
  void addChild(Node* child, int zOrder);
  // A part of the node's own look, which the operations on children do not see.
  void addProtectedChild(Node* child, int zOrder = 0);

  // A copy, in drawing order, so that the caller may change the tree while it walks.
  std::vector<Ptr<Node>> getChildren() const { return getChildHost().children_; }
  std::size_t getChildrenCount() const { return getChildHost().children_.size(); }
  Node* getChildByName(std::string_view name) const;
  Node* getChildByTag(int tag) const;

  // These may destroy the node that is removed. What is not there is not removed.
  void removeFromParent(Cleanup cleanup = Cleanup::Yes);
  void removeChild(Node* child, Cleanup cleanup = Cleanup::Yes);
  void removeChildByName(std::string_view name) { removeChild(getChildByName(name)); }
  void removeAllChildren(Cleanup cleanup = Cleanup::Yes);

  // Calls `visitor` on the whole subtree in drawing order, hidden and protected nodes included.
  // The visitor must not change the tree.
  void forEachInDrawOrder(const std::function<void(Node&)>& visitor);

  void addComponent(Component* component);
  Component* getComponent(std::string_view name) const;
  void removeComponent(Component* component);

  // ---- Life on the stage. An override calls its base.

  // Enters the children, then resumes this node.
  virtual void onEnter();
  // After the fade into the scene, or right after `onEnter` for a node that is added later.
  virtual void onEnterTransitionDidFinish();
  // Before the fade out of the scene, or right before `onExit` for a node that is removed.
  virtual void onExitTransitionDidStart();
  // Pauses this node, then lets the children exit.
  virtual void onExit();
  // Between `onEnter` and `onExit`.
  bool isRunning() const { return running_; }

  // One flag, neither counted nor recursive, that holds back actions, timers and listeners.
  // A node is paused until it enters.
  virtual void pause() { paused_ = true; }
  virtual void resume() { paused_ = false; }
  bool isPaused() const { return paused_; }

  // Ends the actions and timers of the whole subtree; their pending callbacks are destroyed unrun.
  void cleanup();

  // ---- Time

  // The action first runs at the next update in which the node is not paused.
  void runAction(Action* action);
  void stopAllActions();
  std::size_t getNumberOfRunningActions() const;

  // Calls `callback` every `interval` seconds. A key that is taken keeps its running timer.
  void schedule(const std::string& key, float interval, std::function<void(float)> callback);
  void scheduleOnce(const std::string& key, float delay, std::function<void()> callback);
  void unschedule(const std::string& key) { timers_.extract(key); }
  bool isScheduled(const std::string& key) const { return timers_.contains(key); }

  // Has `update` called every frame.
  void scheduleUpdate();
  void unscheduleUpdate();
  virtual void update(float /*seconds*/) {}

  // ---- Drawing

  // Draws the subtree, if this node is visible.
  virtual void visit(Renderer& renderer, const DrawState& parent);

protected:
  // Draws this node alone.
  virtual void draw(Renderer&, const DrawState&) {}

  // Called when the node gets a parent, and when that parent's size changes.
  virtual void onParentResized() {}

  // From now on the operations on children act on `host`, which is one of the protected children.
  void setChildHost(Node* host) { childHost_ = host; }

  DrawState drawStateUnder(const DrawState& parent) const;

private:
  struct RunningAction;
  using Nodes = std::vector<Ptr<Node>>;

  const Node& getChildHost() const { return childHost_ ? *childHost_ : *this; }
  Node& getChildHost() { return childHost_ ? *childHost_ : *this; }
  void adopt(Nodes& list, Node* child);
  void forEachChild(const std::function<void(Node&)>& operation);
  template <class OnSelf, class OnChild>
  void walkInDrawOrder(OnSelf onSelf, OnChild onChild);

  Vec2 position_;
  std::optional<Vec2> normalizedPosition_;
  Vec2 anchor_;
  Size size_;
  Vec2 scale_{1, 1};
  float rotation_ = 0;
  Color tint_ = colors::White;
  bool visible_ = true;
  bool cascadeColor_ = false;
  bool cascadeOpacity_ = false;

  bool running_ = false;
  bool arrived_ = false;  // between the end of the fade in and the start of the fade out
  bool paused_ = true;

  std::string name_;
  int tag_ = NoTag;
  int zOrder_ = 0;
  unsigned insertionIndex_ = 0;
  unsigned insertionCount_ = 0;
  Node* parent_ = nullptr;
  Node* childHost_ = nullptr;
  Nodes children_;
  Nodes protectedChildren_;
  std::vector<Ptr<Component>> components_;

  std::vector<RunningAction> actions_;
  std::map<std::string, Subscription> timers_;
};

}  // namespace stage
