/*
 * Places, draws and runs a tree of nodes, in which a parent holds counted references to its
 * children and a child has only a raw pointer back. Nodes join through adopt and leave through
 * removeFromParent, and both call the enter or exit hooks that bring the node in step with its
 * parent. Drawing descends from visit through walkInDrawOrder, combining transform and tint on the
 * way. Actions and timers are scheduler subscriptions held by the node: pausing it holds them
 * back, and destroying the handles ends them.
 */
#include "platform/stage/scene/Node.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include "platform/stage/core/Census.hpp"

#include "platform/stage/actions/Action.hpp"
#include "platform/stage/core/Log.hpp"
#include "platform/stage/scene/Director.hpp"
#include "platform/stage/scene/Scene.hpp"

namespace stage {
namespace {

// Shares timers_ with the keys of callers, so a caller's timer under the same key would keep
// scheduleUpdate from starting its own.
const std::string UpdateKey = "stage.update";

}  // namespace

// Erasing an entry releases the action and, through the handle, ends the timer, whose callback
// holds a raw pointer to the node.
struct Node::RunningAction {
  Ptr<Action> action;
  Subscription timer;
};

Node::Node() { ++census().nodes; }

Node::~Node() {
  --census().nodes;
  while (!components_.empty()) removeComponent(components_.back());
  // A child may outlive its parent through another reference, so its raw back pointer is cleared.
  for (const Nodes* list : {&children_, &protectedChildren_}) {
    for (const auto& child : *list) child->parent_ = nullptr;
  }
}

// ---- Place and look

Vec2 Node::getPosition() const {
  // A fraction is worked out at each call and so follows the parent's size; without a parent the
  // last plain position counts.
  return normalizedPosition_ && parent_ ? parent_->size_.at(*normalizedPosition_) : position_;
}

void Node::setPosition(Vec2 position) {
  position_ = position;
  normalizedPosition_.reset();
}

Vec2 Node::getNormalizedPosition() const {
  if (normalizedPosition_) return *normalizedPosition_;
  // An empty parent would mean a division by zero. Otherwise x = 50 in a parent 200 wide gives
  // 0.25.
  if (!parent_ || parent_->size_.isEmpty()) return {};
  return {position_.x / parent_->size_.width, position_.y / parent_->size_.height};
}

void Node::setContentSize(Size size) {
  // An unchanged size ends here, so the children hear only of real changes.
  if (std::exchange(size_, size) == size) return;
  forEachChild(&Node::onParentResized);
}

bool Node::isVisibleInTree() const { return visible_ && (!parent_ || parent_->isVisibleInTree()); }

Affine Node::getNodeToParentTransform() const {
  const float radians = rotation_ * std::numbers::pi_v<float> / 180;
  const float cosine = std::cos(radians);
  const float sine = std::sin(radians);
  Affine transform{Vec2{cosine, -sine} * scale_.x, Vec2{sine, cosine} * scale_.y, {}};
  // Shifts the box so that its scaled and turned anchor lands on the position. A 100 x 50 box with
  // anchor (0.5, 0.5), scale 2 and no rotation, placed at (200, 100), gets its origin at (100,
  // 50).
  transform.origin = getPosition() - transform.turn(size_.at(anchor_));
  return transform;
}

Affine Node::getNodeToWorldTransform() const {
  const Affine toParent = getNodeToParentTransform();
  return parent_ ? parent_->getNodeToWorldTransform() * toParent : toParent;
}

Vec2 Node::convertToNodeSpace(Vec2 world) const {
  return getNodeToWorldTransform().inverse().apply(world);
}

bool Node::containsWorldPoint(Vec2 world) const {
  // Tested in the node's own space, so that rotation and scale count without a polygon test.
  return !size_.isEmpty() && Rect{{}, size_}.contains(convertToNodeSpace(world));
}

// ---- The tree

void Node::setLocalZOrder(int zOrder) {
  zOrder_ = zOrder;
  if (!parent_) return;
  // The node may be in either list. The insertion index settles ties, since the sort alone would
  // not keep equal z in order.
  for (Nodes* siblings : {&parent_->children_, &parent_->protectedChildren_}) {
    std::ranges::sort(*siblings, {}, [](const Ptr<Node>& node) {
      return std::pair(node->zOrder_, node->insertionIndex_);
    });
  }
}

Scene* Node::getScene() { return parent_ ? parent_->getScene() : dynamic_cast<Scene*>(this); }

// With a child host set, the child's parent is the host and not this node; removeChild compares
// with the host accordingly.
void Node::addChild(Node* child) { getChildHost().adopt(getChildHost().children_, child); }

void Node::addChild(Node* child, int zOrder) {
  if (child) child->setLocalZOrder(zOrder);
  addChild(child);
}

void Node::addProtectedChild(Node* child, int zOrder) {
  if (child) child->setLocalZOrder(zOrder);
  adopt(protectedChildren_, child);
}

void Node::adopt(Nodes& list, Node* child) {
  if (!expect(child && !child->parent_, "a child is a node without a parent")) return;
  const Ptr<Node> alive = child;
  child->parent_ = this;
  child->insertionIndex_ = insertionCount_++;
  // Goes behind siblings of equal z: among 0, 0, 5 a new 0 takes the third place. Its insertion
  // index is the newest, so a later sort agrees.
  list.insert(std::ranges::upper_bound(list, child->zOrder_, {}, &Node::zOrder_), alive);
  child->onParentResized();
  if (running_) child->onEnter();
  // The child's onEnter may have removed it again, hence the second look at running_.
  if (arrived_ && child->running_) child->onEnterTransitionDidFinish();
}

Node* Node::getChildByName(std::string_view name) const {
  const Nodes& children = getChildHost().children_;
  const auto found = std::ranges::find(children, name, &Node::name_);
  return found == children.end() ? nullptr : found->get();
}

Node* Node::getChildByTag(int tag) const {
  const Nodes& children = getChildHost().children_;
  const auto found = std::ranges::find(children, tag, &Node::tag_);
  return found == children.end() ? nullptr : found->get();
}

void Node::removeFromParent(Cleanup mode) {
  if (!parent_) return;
  // Erasing the node from its parent's list may drop the last other reference while this method
  // still runs.
  const Ptr<Node> alive = this;
  if (arrived_) onExitTransitionDidStart();
  if (running_) onExit();
  if (mode == Cleanup::Yes) cleanup();
  // An exit hook may have removed the node already.
  if (Node* parent = std::exchange(parent_, nullptr)) {
    std::erase(parent->children_, alive);
    std::erase(parent->protectedChildren_, alive);
  }
}

void Node::removeChild(Node* child, Cleanup cleanup) {
  if (child && child->parent_ == &getChildHost()) child->removeFromParent(cleanup);
}

void Node::removeAllChildren(Cleanup cleanup) {
  for (const auto& child : getChildren()) removeChild(child, cleanup);
}

// The operation may add and remove children; it reaches those that were there and still are.
void Node::forEachChild(const std::function<void(Node&)>& operation) {
  for (const Nodes* list : {&protectedChildren_, &children_}) {
    for (const auto& child : Nodes(*list)) {
      if (child->parent_ == this) operation(*child);
    }
  }
}

// On either side of the node itself, its own look lies below the children that others gave it.
template <class OnSelf, class OnChild>
void Node::walkInDrawOrder(OnSelf onSelf, OnChild onChild) {
  for (const bool behind : {true, false}) {
    if (!behind) onSelf();
    for (const Nodes* list : {&protectedChildren_, &children_}) {
      for (const auto& child : *list) {
        // The two lists are not merged: in each half the protected children come first, so a
        // protected child of z 5 still lies below an ordinary one of z 0.
        if ((child->zOrder_ < 0) == behind) onChild(*child, list == &protectedChildren_);
      }
    }
  }
}

void Node::forEachInDrawOrder(const std::function<void(Node&)>& visitor) {
  walkInDrawOrder([&] { visitor(*this); },
                  [&](Node& child, bool) { child.forEachInDrawOrder(visitor); });
}

void Node::addComponent(Component* component) {
  if (!expect(component && !component->owner_, "a component has one owner")) return;
  components_.emplace_back(component);
  component->owner_ = this;
  component->onAdd();
}

Component* Node::getComponent(std::string_view name) const {
  const auto found = std::ranges::find(components_, name, &Component::name_);
  return found == components_.end() ? nullptr : found->get();
}

void Node::removeComponent(Component* component) {
  const Ptr<Component> alive = component;
  // Leaves the list before the hook, so a second removal from inside onRemove finds nothing. The
  // owner stays set until the hook returns.
  if (std::erase(components_, alive) == 0) return;
  component->onRemove();
  component->owner_ = nullptr;
}

// ---- Life on the stage

void Node::onEnter() {
  // Set before the walk, so that adopt enters a child that a hook adds meanwhile; the test below
  // keeps it from entering twice.
  running_ = true;
  forEachChild([](Node& child) {
    if (!child.running_) child.onEnter();
  });
  resume();
}

void Node::onEnterTransitionDidFinish() {
  arrived_ = true;
  forEachChild([](Node& child) {
    if (!child.arrived_) child.onEnterTransitionDidFinish();
  });
}

void Node::onExitTransitionDidStart() {
  arrived_ = false;
  forEachChild([](Node& child) {
    if (child.arrived_) child.onExitTransitionDidStart();
  });
}

void Node::onExit() {
  pause();
  // Cleared before the walk, so a child added by an exit hook is not entered.
  running_ = false;
  forEachChild([](Node& child) {
    if (child.running_) child.onExit();
  });
}

void Node::cleanup() {
  const Ptr<Node> alive = this;
  stopAllActions();
  // The map is emptied before the callbacks are destroyed, so what their destructors do to timers_
  // cannot disturb it.
  std::exchange(timers_, {}).clear();
  forEachChild(&Node::cleanup);
}

// ---- Time

void Node::runAction(Action* action) {
  if (!expect(action != nullptr, "there is an action to run")) return;
  action->startWithTarget(this);
  auto advance = [this, running = Ptr<Action>(action)](float seconds) {
    if (!running->advance(seconds)) return;
    // Ends this very timer from inside its callback, which the scheduler keeps alive until it
    // returns.
    std::erase_if(actions_, [&](const RunningAction& entry) { return entry.action == running; });
  };
  actions_.push_back({action, scheduler().schedule(std::move(advance), 0, this)});
}

void Node::stopAllActions() {
  // Walks a detached list, so an action that is started during stop() joins the new one and keeps
  // running.
  for (const auto& entry : std::exchange(actions_, {})) entry.action->stop();
}

std::size_t Node::getNumberOfRunningActions() const { return actions_.size(); }

void Node::schedule(const std::string& key, float interval, std::function<void(float)> callback) {
  if (!isScheduled(key)) timers_[key] = scheduler().schedule(std::move(callback), interval, this);
}

void Node::scheduleOnce(const std::string& key, float delay, std::function<void()> callback) {
  schedule(key, delay, [this, key, callback = std::move(callback)](float) {
    // Frees the key first, so that the callback may schedule under it again.
    unschedule(key);
    callback();
  });
}

void Node::scheduleUpdate() {
  schedule(UpdateKey, 0, [this](float seconds) { update(seconds); });
}

void Node::unscheduleUpdate() { unschedule(UpdateKey); }

// ---- Drawing

DrawState Node::drawStateUnder(const DrawState& parent) const {
  return {parent.toWorld * getNodeToParentTransform(), parent.tint * tint_};
}

void Node::visit(Renderer& renderer, const DrawState& parent) {
  if (!visible_) return;
  const DrawState own = drawStateUnder(parent);
  const Color passedOn = cascadeColor_ ? own.tint : colors::White;
  // What does not cascade is replaced by white or full opacity. As own.tint already contains the
  // tint from above, this also cuts off what the ancestors passed down.
  const DrawState inherited{own.toWorld, passedOn.withAlpha(cascadeOpacity_ ? own.tint.a : Opaque)};
  walkInDrawOrder(
      [&] {
        // At opacity 0 only the node's own drawing is skipped; children that do not inherit the
        // opacity may still show.
        if (own.tint.a > 0) draw(renderer, own);
      },
      [&](Node& child, bool isProtected) { child.visit(renderer, isProtected ? own : inherited); });
}

}  // namespace stage
