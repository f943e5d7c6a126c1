/*
 * Plays the game's sounds through the stage's shared mixer, subject to two switches that are read
 * from the store on each request. Effects are looked up by name in a table and played at once if
 * their switch is on. Music goes through a small state: the last track asked for, and whether one
 * was ever asked for while music was on. That state decides whether turning music on resumes the
 * mixer or starts a track.
 */
#include "app/services/CommonAudio.hpp"

#include "Classes/components/DataIds.hpp"
#include "platform/stage/audio/Mixer.hpp"
#include "platform/stage/core/EnumTable.hpp"
#include "platform/stage/core/Log.hpp"
#include "platform/stage/core/Random.hpp"

namespace morvantelisk {
namespace {

using stage::mixer;

// Silence is a sound of its own, and has no file.
constexpr stage::EnumTable<SoundEffect, const char*> EffectFiles{{
    {SoundEffect::ButtonClick, "button_click.mp3"},
    {SoundEffect::Deal, "chia_bai.mp3"},
    {SoundEffect::Win, "win.mp3"},
    {SoundEffect::Lose, "thua.mp3"},
    {SoundEffect::Pass, "bo_qua.mp3"},
    {SoundEffect::YourTurn, "toi_luot.mp3"},
    {SoundEffect::Silence, nullptr},
    {SoundEffect::TakeThat, "chet_may_ne_con.mp3"},
    {SoundEffect::GiveUp, "chiu_thua_di.mp3"},
    {SoundEffect::PairOfTwos, "doi_heo_ne.mp3"},
    {SoundEffect::SingleTwo, "heo_ne.mp3"},
    {SoundEffect::FourOfAKind, "tu_quy_ne.mp3"},
    {SoundEffect::ThinkYouAreTough, "ho_bao_ha_may.mp3"},
    {SoundEffect::NotSoFast, "may_ha_buoi.mp3"},
    {SoundEffect::TakingForever, "lau_ba_co_luon.mp3"},
    {SoundEffect::HurryUp, "le_di.mp3"},
    {SoundEffect::BeatThis, "ngon_do_di.mp3"},
    {SoundEffect::Land, "downcards.mp3"},
    {SoundEffect::LandHard, "downcardshard.mp3"},
    {SoundEffect::LandSoftly, "downcardssoft.mp3"},
    {SoundEffect::Slam, "dung_lai.mp3"},
    {SoundEffect::Draw, "rut_bai_0.mp3"},
    {SoundEffect::DrawQuickly, "rut_bai_1.mp3"},
}};

constexpr float IdleMusicVolume = 0.4f;
constexpr float MusicVolume = 0.5f;

}  // namespace

// This volume holds until a track is started, which raises it from 0.4 to 0.5.
CommonAudio::CommonAudio() { mixer().setMusicVolume(IdleMusicVolume); }

bool CommonAudio::isSoundEffectEnabled() const { return qv::get<data::SoundEffectsOn>(); }

void CommonAudio::setSoundEffectEnabled(bool on) {
  qv::set<data::SoundEffectsOn>(on);
  if (!on) stopAllSoundEffects();
}

void CommonAudio::playSoundEffect(SoundEffect effect) {
  const char* file = EffectFiles[effect];
  // The null check handles Silence, whose table entry has no file.
  if (file && isSoundEffectEnabled()) mixer().playEffect(file);
}

void CommonAudio::playRandomSoundEffectInList(const std::vector<SoundEffect>& effects) {
  // With an empty list, size() - 1 would wrap around to the largest std::size_t. Silence may be
  // listed to leave a chance of hearing nothing: in {Win, Silence}, drawing index 1 plays no file.
  if (effects.empty()) return;
  playSoundEffect(effects[stage::randomBetween<std::size_t>(0, effects.size() - 1)]);
}

void CommonAudio::stopAllSoundEffects() { mixer().stopAllEffects(); }

bool CommonAudio::isBackgroundMusicEnabled() const { return qv::get<data::MusicOn>(); }

void CommonAudio::setBackgroundMusicEnabled(bool on) {
  qv::set<data::MusicOn>(on);
  // Paused, not stopped, so that turning music on again can resume it.
  if (!on) return pauseBackgroundMusic();
  // If music was off when the game asked for a track, nothing has been started that could be
  // resumed, so the remembered track is played from here. The switch must be stored first, because
  // playBackgroundMusic() reads it.
  musicRequested_ ? resumeBackgroundMusic() : playBackgroundMusic(currentMusic_);
}

void CommonAudio::playBackgroundMusic(BackgroundMusic music) {
  // Recorded before the switch is checked, so a request made while music is off is not lost.
  currentMusic_ = music;
  if (!isBackgroundMusicEnabled()) return;
  musicRequested_ = true;
  // Keeps a repeated request, say from a screen entered again, from restarting the track.
  if (mixer().isMusicPlaying()) return;
  if (!stage::expect(music == BackgroundMusic::Calm, "there is such a track")) return;
  mixer().setMusicVolume(MusicVolume);
  mixer().playMusic("background.mp3");
}

void CommonAudio::stopBackgroundMusic() { mixer().stopMusic(); }

void CommonAudio::pauseBackgroundMusic() { mixer().pauseMusic(); }

void CommonAudio::resumeBackgroundMusic() { mixer().resumeMusic(); }

void CommonAudio::pause() {
  pauseBackgroundMusic();
  stopAllSoundEffects();
}

void CommonAudio::resume() {
  // The switch may be off when the game returns to the foreground, and the music must then stay
  // silent. Effects cut off by pause() are not replayed.
  if (isBackgroundMusicEnabled()) resumeBackgroundMusic();
}

void CommonAudio::preloadSoundEffect(const std::string& path) { mixer().preloadEffect(path); }

void CommonAudio::preloadBackgroundMusic(const std::string& path) { mixer().preloadMusic(path); }

}  // namespace morvantelisk
