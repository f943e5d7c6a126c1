/*
 * Opens the audio device and hands out sounds by name, or null after a failure. Effects gather in
 * a map and stay. Music has one place, whose file must outlive its track.
 */
#include "platform/stage/audio/SoundDevice.hpp"

#include <SDL.h>

#include "platform/stage/core/Log.hpp"
#include "platform/stage/io/FileUtils.hpp"

namespace stage {
namespace {

// The rate of our files. The device is held to it: resampled on its own, the music would click
// where it loops.
constexpr int SampleRate = 44100;
constexpr int Stereo = 2;
constexpr int BufferFrames = 1024;
constexpr int SimultaneousEffects = 32;

template <class Sound>
Sound* load(const std::string& name, const std::string& file, Sound* (*decode)(SDL_RWops*, int)) {
  Sound* sound = nullptr;
  if (!file.empty()) {
    sound = decode(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_TRUE);
  }
  if (!sound) log(LogLevel::Warning, "audio", "Cannot load ", name);
  return sound;
}

}  // namespace

std::unique_ptr<SoundDevice> SoundDevice::open() {
  const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!started ||
      Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, Stereo, BufferFrames, nullptr, 0) != 0) {
    log(LogLevel::Info, "audio", "Playing without sound: ", SDL_GetError());
    // SDL counts the starts of a subsystem, so only a start that succeeded is undone.
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(SimultaneousEffects);
  return std::unique_ptr<SoundDevice>(new SoundDevice);
}

SoundDevice::~SoundDevice() {
  // SDL_mixer needs its sounds freed while the audio is still open.
  music_.reset();
  effects_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SoundDevice::effect(const std::string& name) {
  const auto [entry, isNew] = effects_.try_emplace(name);
  // The entry stays even when loading fails, so a null is remembered and the file is not read
  // again.
  if (isNew) entry->second.reset(load(name, files().read(name), Mix_LoadWAV_RW));
  return entry->second.get();
}

Mix_Music* SoundDevice::music(const std::string& name) {
  if (name != musicName_) {
    // The old track goes first, since it still reads from the bytes replaced below.
    music_.reset();
    musicName_ = name;
    musicFile_ = files().read(name);
    music_.reset(load(name, musicFile_, Mix_LoadMUS_RW));
  }
  return music_.get();
}

}  // namespace stage
