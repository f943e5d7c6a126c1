#include "libraries/qv-library/src/Classes/loader/LayoutBindings.hpp"

#include "libraries/qv-library/src/Classes/loader/UiWidgetCallback.hpp"
#include "platform/stage/core/Log.hpp"

namespace qv {
namespace {

// The empty function for a name that is not in the table.
template <class Table>
typename Table::mapped_type lookUp(const Table& table, std::string_view name) {
  const auto found = table.find(name);
  return found == table.end() ? nullptr : found->second;
}

}  // namespace

void LayoutBindings::click(const std::string& name, std::function<void()> handler) {
  clicks_[name] = std::move(handler);
}

void LayoutBindings::controlClick(const std::string& name, std::function<void()> handler) {
  controlClicks_[name] = std::move(handler);
}

void LayoutBindings::custom(const std::string& name,
                            std::function<void(const stage::Value&)> handler) {
  customs_[name] = std::move(handler);
}

const LayoutBindings& LayoutOwner::bindings() {
  if (!bindings_) declareBindings(*(bindings_ = std::make_unique<LayoutBindings>()));
  return *bindings_;
}

bool LayoutOwner::assignMember(std::string_view name, stage::Node* node) {
  const auto assign = lookUp(bindings().members_, name);
  if (assign && !assign(node)) stage::failAssertion(std::string(name) + " is of the wrong kind");
  return assign != nullptr;
}

bool LayoutOwner::assignCustomProperty(std::string_view name, const stage::Value& value) {
  const auto handler = lookUp(bindings().customs_, name);
  if (handler) handler(value);
  return handler != nullptr;
}

stage::Selector LayoutOwner::resolveSelector(std::string_view name) {
  const auto handler = lookUp(bindings().clicks_, name);
  if (!handler) return {};
  detail::UiWidgetCallback::getInstance().setActiveClickCallback(
      [handler](stage::Widget*) { handler(); });
  return detail::DummyRef::dummyFunction;
}

stage::Selector LayoutOwner::resolveControlSelector(std::string_view name) {
  const auto handler = lookUp(bindings().controlClicks_, name);
  if (!handler) return {};
  return [handler](stage::Node*) { handler(); };
}

}  // namespace qv
