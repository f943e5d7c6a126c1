#pragma once

#include <string>
#include <vector>

namespace morvantelisk {

enum class SoundEffect {
  ButtonClick,
  Deal,
  Win,
  Lose,
  Pass,
  YourTurn,
  Silence,
  // Table talk
  TakeThat,
  GiveUp,
  PairOfTwos,
  SingleTwo,
  FourOfAKind,
  ThinkYouAreTough,
  NotSoFast,
  TakingForever,
  HurryUp,
  BeatThis,
  // Cards
  Land,
  LandHard,
  LandSoftly,
  Slam,
  Draw,
  DrawQuickly,
};

enum class BackgroundMusic { Calm };

// The game's sounds, and the player's two switches for them.
class AudioInterface {
public:
  virtual ~AudioInterface() = default;

  virtual bool isSoundEffectEnabled() const = 0;
  virtual void setSoundEffectEnabled(bool on) = 0;
  virtual void playSoundEffect(SoundEffect effect) = 0;
  virtual void playRandomSoundEffectInList(const std::vector<SoundEffect>& effects) = 0;
  virtual void stopAllSoundEffects() = 0;

  virtual bool isBackgroundMusicEnabled() const = 0;
  virtual void setBackgroundMusicEnabled(bool on) = 0;
  // With music off, the track is remembered for when it is turned on. One that plays goes on.
  virtual void playBackgroundMusic(BackgroundMusic music) = 0;
  virtual void stopBackgroundMusic() = 0;
  virtual void pauseBackgroundMusic() = 0;
  virtual void resumeBackgroundMusic() = 0;

  // For while the game is in the background.
  virtual void pause() = 0;
  virtual void resume() = 0;

  virtual void preloadSoundEffect(const std::string& path) = 0;
  virtual void preloadBackgroundMusic(const std::string& path) = 0;
};

}  // namespace morvantelisk
