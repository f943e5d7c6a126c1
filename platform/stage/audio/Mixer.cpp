/*
 * Requests to play, stop or pause reach the mixer's own state or the observer first, and SDL_mixer
 * only if a device was opened. So the music's state runs the same course with sound and without.
 * The device loads and keeps the sounds.
 */
#include "platform/stage/audio/Mixer.hpp"

#include <algorithm>

#include "platform/stage/audio/SoundDevice.hpp"
#include "platform/stage/core/Shared.hpp"

namespace stage {
namespace {

constexpr int EveryChannel = -1;
constexpr int Forever = -1;

// Half volume gives 64 of SDL_mixer's 128. The clamp matters below 0 too, where SDL_mixer would
// take the number as a question and leave the volume alone.
int level(float volume) { return static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME); }

}  // namespace

Mixer::Mixer() : device_(SoundDevice::open()) { setMusicVolume(musicVolume_); }

Mixer::~Mixer() = default;

void Mixer::preloadEffect(const std::string& name) {
  if (device_) device_->effect(name);
}

void Mixer::playEffect(const std::string& name, float volume) {
  if (observer_.effectPlayed) observer_.effectPlayed(name, volume);
  Mix_Chunk* effect = device_ ? device_->effect(name) : nullptr;
  if (!effect) return;
  // The channel is chosen first, so that not one sample sounds at the volume of its last effect.
  const int channel = Mix_GroupAvailable(EveryChannel);
  // With all channels busy the new effect is dropped, and none that sounds is cut off.
  if (channel < 0) return;
  Mix_Volume(channel, level(volume));
  Mix_PlayChannel(channel, effect, 0);
}

void Mixer::stopAllEffects() {
  if (observer_.effectsStopped) observer_.effectsStopped();
  if (device_) Mix_HaltChannel(EveryChannel);
}

void Mixer::preloadMusic(const std::string& name) {
  // A paused track counts as started: loading another would unload it, and it could not resume.
  if (device_ && musicState_ == MusicState::Stopped) device_->music(name);
}

void Mixer::playMusic(const std::string& name) {
  if (observer_.musicStarted) observer_.musicStarted(name);
  musicState_ = MusicState::Playing;
  if (Mix_Music* music = device_ ? device_->music(name) : nullptr) Mix_PlayMusic(music, Forever);
}

void Mixer::stopMusic() {
  musicState_ = MusicState::Stopped;
  if (device_) Mix_HaltMusic();
}

void Mixer::pauseMusic() {
  if (musicState_ != MusicState::Playing) return;
  musicState_ = MusicState::Paused;
  if (device_) Mix_PauseMusic();
}

void Mixer::resumeMusic() {
  if (musicState_ != MusicState::Paused) return;
  musicState_ = MusicState::Playing;
  if (device_) Mix_ResumeMusic();
}

void Mixer::setMusicVolume(float volume) {
  musicVolume_ = volume;
  if (device_) Mix_VolumeMusic(level(volume));
}

Mixer& mixer() { return shared<Mixer>(); }

}  // namespace stage
