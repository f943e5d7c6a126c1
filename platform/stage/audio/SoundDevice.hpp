#pragma once

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>

namespace stage {

// The open sound device, and the sounds that have been loaded for it.
class SoundDevice {
public:
  // Null, after a log entry, if the machine has none.
  static std::unique_ptr<SoundDevice> open();
  ~SoundDevice();

  // Decoded on first use and then kept. Null if it is missing or damaged, which is logged once.
  Mix_Chunk* effect(const std::string& name);

  // As `effect`, but it stops and unloads the track before it.
  Mix_Music* music(const std::string& name);

private:
  SoundDevice() = default;

  struct Free {
    void operator()(Mix_Chunk* effect) const { Mix_FreeChunk(effect); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
  };

  std::map<std::string, std::unique_ptr<Mix_Chunk, Free>> effects_;
  std::string musicName_;
  std::string musicFile_;  // decoded bit by bit for as long as the track plays
  std::unique_ptr<Mix_Music, Free> music_;
};

}  // namespace stage
