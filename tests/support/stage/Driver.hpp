#pragma once

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/stage/io/Image.hpp"
#include "platform/stage/scene/Director.hpp"

namespace stage {

// So that a failed expectation shows numbers.
void PrintTo(Vec2 point, std::ostream* out);
void PrintTo(Size size, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);
void PrintTo(Color color, std::ostream* out);

}  // namespace stage

namespace support {

// A test reached for a node that is not on screen.
struct MissingNode : std::logic_error {
  explicit MissingNode(std::string_view name, std::string_view toDo = "to reach")
      : std::logic_error("There is no visible node" +
                         (name.empty() ? std::string() : " named \"" + std::string(name) + '"') +
                         ' ' + std::string(toDo)) {}
};

// What `Driver::find` found: a node, or null. It reads as a pointer, but reaching through a null
// one throws, which fails the test that did so, alone, where a null pointer would end every test of
// the program with it.
template <class T>
class Found {
public:
  Found(T* node, std::string_view name) : node_(node), name_(name) {}

  operator T*() const { return node_; }  // NOLINT(google-explicit-constructor): as a pointer
  T& operator*() const { return *present(); }
  T* operator->() const { return present(); }

private:
  T* present() const {
    if (!node_) throw MissingNode(name_);
    return node_;
  }

  T* node_;
  std::string name_;
};

// The hands and eyes of a player, on whatever the director is running. Time passes only when a test
// says so, and nothing is drawn unless it looks.
class Driver {
public:
  // Has SDL draw with real GL but without a display, and play to no loudspeaker.
  Driver();
  virtual ~Driver() = default;

  // ---- Time

  float getFrameTime() const { return frameTime_; }
  void setFrameTime(float seconds) { frameTime_ = seconds; }
  void step(int frames = 1);
  void run(float seconds);
  // Steps until `condition` holds. Fails the test, and returns false, if that takes too long.
  bool runUntil(const std::function<bool()>& condition, float atMostSeconds = 30);

  // ---- Hands
  // With no frame after it, as the first of two clicks that the game gets together.
  static void click(stage::Vec2 point);
  // Each of the others is followed by one frame.

  void tap(stage::Vec2 point);
  // At the centre of the node, which must exist.
  void tap(const stage::Node* node);
  // The front-most visible node of that name; a layout's members are named after themselves.
  void tap(std::string_view name);
  void drag(stage::Vec2 from, stage::Vec2 to, int moves = 8);
  void pressBack();
  void type(std::string_view text);
  void pressKey(stage::Key key);

  // ---- Eyes

  // Every node of the running scene and the overlay, hidden ones too, in drawing order.
  static std::vector<stage::Node*> allNodes();

  // The front-most visible `T`, with that name if one is given; null if there is none.
  template <class T = stage::Node>
  static Found<T> find(std::string_view name = {}) {
    const auto all = findAll<T>(name);
    return {all.empty() ? nullptr : all.back(), name};
  }

  template <class T = stage::Node>
  static std::vector<T*> findAll(std::string_view name = {}) {
    std::vector<T*> found;
    for (stage::Node* node : allNodes()) {
      T* match = dynamic_cast<T*>(node);
      if (match && node->isVisibleInTree() && (name.empty() || node->getName() == name)) {
        found.push_back(match);
      }
    }
    return found;
  }

  static stage::Vec2 centerOf(const stage::Node& node);
  static std::vector<std::string> visibleTexts();

  // Draws the present moment.
  static stage::Image screenshot();
  static stage::Color colorAt(const stage::Image& screenshot, stage::Vec2 point);
  // Draws, and writes NAME.png into the folder that MORVANTELISK_SCREENSHOTS names, if it is set.
  static void saveScreenshot(const std::string& name);

protected:
  // For a harness that has something to wait for, so that each frame is the same on every run.
  virtual void beforeFrame() {}

private:
  float frameTime_ = 1.0f / 60;
};

}  // namespace support
