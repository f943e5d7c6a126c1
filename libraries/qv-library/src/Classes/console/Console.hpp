#pragma once

#include <memory>
#include <vector>

#include "libraries/qv-library/src/Classes/console/CommandPool.hpp"
#include "platform/stage/widgets/EditBox.hpp"

namespace qv {

class Console;

namespace detail {

class ConsoleDelegate : public stage::EditBoxDelegate {
public:
  explicit ConsoleDelegate(Console& console) : console_(console) {}

  void editBoxReturn(stage::EditBox& box) override;

private:
  Console& console_;
};

}  // namespace detail

// A strip across the window on which a tester types commands. It can be dragged out of the way, and
// works under dialogs too.
class Console : public stage::Widget {
public:
  static Console* create() { return stage::make<Console>(); }

  bool init() override;

  // A line goes to the pools in the order added, until one takes it. Calls chain.
  Console* addCommandPool(std::unique_ptr<detail::CommandPoolBase> pool);

  // In any letter case. A line that no pool takes is dropped.
  void process(const std::string& line) const;

protected:
  bool onTouchBegan(const stage::Touch& touch, stage::Event& event) override;
  void onTouchMoved(const stage::Touch& touch, stage::Event& event) override;

private:
  std::vector<std::unique_ptr<detail::CommandPoolBase>> commandPools_;
  stage::EditBox* editBox_ = nullptr;
  detail::ConsoleDelegate delegate_{*this};
};

}  // namespace qv
