#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/stage/layout/LayoutClient.hpp"
#include "platform/stage/scene/Node.hpp"

namespace qv {

// What the names in a layout file mean to the class at its root.
class LayoutBindings {
public:
  // `member="NAME"` fills `field`, a plain or a counted pointer. A node of another kind is a failed
  // assertion, and leaves it null.
  template <class T>
  void member(const std::string& name, T*& field) {
    members_[name] = [&field](stage::Node* node) { return (field = dynamic_cast<T*>(node)); };
  }
  template <class T>
  void member(const std::string& name, stage::Ptr<T>& field) {
    members_[name] = [&field](stage::Node* node) { return (field = dynamic_cast<T*>(node)).get(); };
  }

  // For `block="NAME"`, `controlBlock="NAME"` and `custom.NAME="..."`.
  void click(const std::string& name, std::function<void()> handler);
  void controlClick(const std::string& name, std::function<void()> handler);
  void custom(const std::string& name, std::function<void(const stage::Value&)> handler);

private:
  friend class LayoutOwner;

  template <class Signature>
  using Table = std::map<std::string, std::function<Signature>, std::less<>>;

  Table<bool(stage::Node*)> members_;
  Table<void()> clicks_;
  Table<void()> controlClicks_;
  Table<void(const stage::Value&)> customs_;
};

// A further base for a node that is the root of a layout file. It declares its members and
// handlers, and this answers the layout reader for it.
class LayoutOwner : public stage::LayoutClient {
public:
  bool assignMember(std::string_view name, stage::Node* node) final;
  bool assignCustomProperty(std::string_view name, const stage::Value& value) final;
  stage::Selector resolveSelector(std::string_view name) final;
  stage::Selector resolveControlSelector(std::string_view name) final;

protected:
  virtual void declareBindings(LayoutBindings&) {}

private:
  const LayoutBindings& bindings();

  std::unique_ptr<LayoutBindings> bindings_;
};

}  // namespace qv
