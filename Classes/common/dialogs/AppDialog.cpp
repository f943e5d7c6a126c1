/*
 * Gives dialogs their backdrop, their closing by Back and a way to hide scene parts beneath them.
 * Placement and dimming happen in a callback just before showing, so they use the window's size at
 * that time.
 */
#include "Classes/common/dialogs/AppDialog.hpp"

#include <memory>
#include <optional>
#include <utility>

#include "app/services/ServiceLocator.hpp"
#include "libraries/qv-library/src/Classes/dialog/DialogComponent.hpp"
#include "platform/stage/render/Shapes.hpp"
#include "platform/stage/scene/Director.hpp"

namespace morvantelisk {
namespace {

constexpr stage::Color Dimming = stage::colors::Black.withAlpha(100);
constexpr const char* BackdropName = "backdrop";

}  // namespace

bool AppDialog::hitTest(stage::Vec2 world) const {
  const Node* panel = getChildByName("panel");
  // With a panel, true means that the point lies outside it.
  return panel ? !panel->containsWorldPoint(world) : Dialog::hitTest(world);
}

void AppDialog::addBackdrop() {
  dims_ = true;
  addDialogWillShowCallback(
      [this](Dialog*) {
        setPosition(stage::windowSize().center());
        // A dialog that is shown again may have kept its container.
        if (getContainer()->getChildByName(BackdropName)) return;
        auto* backdrop = stage::make<stage::ColorLayer>(Dimming);
        backdrop->setName(BackdropName);
        getContainer()->addChild(backdrop, -1);
      },
      0);
}

void ClosableDialog::onBackButtonPressed() {
  playClick();
  hide();
}

void ClosableDialog::declareBindings(qv::LayoutBindings& bind) {
  // The click goes through the virtual handler, so overriding `onBackButtonPressed` changes the
  // button as well as Back.
  bind.click("onCloseButtonPressed", [this] { onBackButtonPressed(); });
}

void hideUnderDialogs(stage::Node& part, std::function<bool(const qv::dialog::Dialog&)> under) {
  // Whether the part was shown when the first dialog came.
  auto shown = std::make_shared<std::optional<bool>>();
  part.addComponent(
      qv::dialog::DialogComponent::create()
          ->setPauseCallback([&part, shown, under = std::move(under)](qv::dialog::Dialog* dialog) {
            if (under && !under(*dialog)) return;
            // Only the first dialog records the visibility. A second would find the part already
            // hidden, and the part would then stay hidden for good. Visibility set by others in
            // the meantime is overwritten on resume.
            if (!*shown) *shown = part.isVisible();
            part.setVisible(false);
          })
          ->setResumeCallback([&part, shown](qv::dialog::Dialog*) {
            if (*shown) part.setVisible(**shown);
            shown->reset();
          }));
}

bool dimsWhatIsBelow(const qv::dialog::Dialog& dialog) {
  const auto* ours = dynamic_cast<const AppDialog*>(&dialog);
  // A dialog that is not an `AppDialog` counts as not dimming.
  return ours && ours->dimsWhatIsBelow();
}

}  // namespace morvantelisk
