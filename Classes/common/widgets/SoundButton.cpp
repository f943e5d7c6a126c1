/*
 * Switches sound effects and music together on a press, and draws the icon from the stored effects
 * setting, both on entering the stage and when that setting changes.
 */
#include "Classes/common/widgets/SoundButton.hpp"

#include "Classes/components/DataIds.hpp"
#include "app/services/ServiceLocator.hpp"

namespace morvantelisk {

bool SoundButton::init() {
  if (!Button::init()) return false;
  setClickListener([this](Widget*) { onPressed(); });
  // The settings dialog turns the same switch, while this button lies under it.
  settingObserver_ = qv::observe<data::SoundEffectsOn>([this](bool on) { updateIcon(on); });
  return true;
}

void SoundButton::onEnter() {
  Button::onEnter();
  updateIcon();
}

void SoundButton::onPressed() {
  playClick();
  // Only the effects decide the new state: with effects on and music off, a press turns both off.
  const bool on = !audio().isSoundEffectEnabled();
  audio().setBackgroundMusicEnabled(on);
  audio().setSoundEffectEnabled(on);
  analytics().trackEvent("Sound button", on ? "Enabled" : "Disabled");
}

void SoundButton::updateIcon() { updateIcon(qv::get<data::SoundEffectsOn>()); }

void SoundButton::updateIcon(bool on) {
  loadTextures(on ? "btn-sound-on.png" : "btn-sound-off.png", "", "");
}

}  // namespace morvantelisk
