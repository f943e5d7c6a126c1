#pragma once

#include <functional>
#include <string_view>

namespace stage {

class Node;
class Value;

// A handler that a layout file asked for by name. It gets the node that was pressed.
using Selector = std::function<void(Node* sender)>;

// What a node derives from in order to take part in the reading of its layout. Members and
// selectors belong to the root of the file that names them, custom properties to their own node.
class LayoutClient {
public:
  virtual ~LayoutClient() = default;

  // False if there is no such member.
  virtual bool assignMember(std::string_view /*name*/, Node* /*node*/) { return false; }
  virtual bool assignCustomProperty(std::string_view /*name*/, const Value&) { return false; }

  // Empty if there is no such handler. The first is for widgets, the second for control buttons.
  virtual Selector resolveSelector(std::string_view /*name*/) { return {}; }
  virtual Selector resolveControlSelector(std::string_view /*name*/) { return {}; }

  // When the whole layout stands and every member is assigned; children are told first.
  virtual void onNodeLoaded() {}
};

}  // namespace stage
