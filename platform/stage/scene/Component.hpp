#pragma once

#include <string>
#include <utility>

#include "platform/stage/core/Counted.hpp"

namespace stage {

class Node;

// A piece of behaviour that any node can carry, found again by its name.
class Component : public Counted {
public:
  const std::string& getName() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  // Null while the component is not attached.
  Node* getOwner() const { return owner_; }

  virtual void onAdd() {}
  // Also called when the owner is destroyed.
  virtual void onRemove() {}

private:
  friend class Node;

  std::string name_;
  Node* owner_ = nullptr;
};

}  // namespace stage
