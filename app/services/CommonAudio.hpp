#pragma once

#include "app/services/AudioInterface.hpp"

namespace morvantelisk {

// Plays through the stage's mixer, and keeps its two switches in the store.
class CommonAudio : public AudioInterface {
public:
  CommonAudio();

  bool isSoundEffectEnabled() const override;
  void setSoundEffectEnabled(bool on) override;
  void playSoundEffect(SoundEffect effect) override;
  void playRandomSoundEffectInList(const std::vector<SoundEffect>& effects) override;
  void stopAllSoundEffects() override;

  bool isBackgroundMusicEnabled() const override;
  void setBackgroundMusicEnabled(bool on) override;
  void playBackgroundMusic(BackgroundMusic music) override;
  void stopBackgroundMusic() override;
  void pauseBackgroundMusic() override;
  void resumeBackgroundMusic() override;

  void pause() override;
  void resume() override;

  void preloadSoundEffect(const std::string& path) override;
  void preloadBackgroundMusic(const std::string& path) override;

private:
  BackgroundMusic currentMusic_ = BackgroundMusic::Calm;
  bool musicRequested_ = false;  // ever, while music was on
};

}  // namespace morvantelisk
