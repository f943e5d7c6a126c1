#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace stage {

class SoundDevice;

// Plays effects, many at once, over one looping track of music. Sounds are named as resources.
// Without a sound device, or with a file missing, all is silent but otherwise the same. Volumes run
// from 0 to 1. Main thread only.
class Mixer {
public:
  enum class MusicState { Stopped, Playing, Paused };

  // What the mixer was asked to do, whether or not anything can be heard.
  struct Observer {
    std::function<void(const std::string& name, float volume)> effectPlayed;
    std::function<void()> effectsStopped;
    std::function<void(const std::string& name)> musicStarted;
  };

  Mixer();
  ~Mixer();

  void preloadEffect(const std::string& name);
  void playEffect(const std::string& name, float volume = 1);
  void stopAllEffects();

  // Only one track is kept in memory, so this does nothing while another has been started.
  void preloadMusic(const std::string& name);

  // Starts the track from its beginning, in place of any other.
  void playMusic(const std::string& name);

  // The track stays loaded.
  void stopMusic();
  void pauseMusic();

  // Does nothing unless the music is paused.
  void resumeMusic();

  void setMusicVolume(float volume);
  MusicState musicState() const { return musicState_; }
  bool isMusicPlaying() const { return musicState_ == MusicState::Playing; }

  void setObserver(Observer observer) { observer_ = std::move(observer); }

private:
  std::unique_ptr<SoundDevice> device_;  // null if there is none
  MusicState musicState_ = MusicState::Stopped;
  float musicVolume_ = 1;
  Observer observer_;
};

Mixer& mixer();

}  // namespace stage
