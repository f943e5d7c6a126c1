/*
 * Checks the mixer's state, its log and the sound it really makes. The first tests run it with no
 * device or a dummy one and look at music states, observer calls and log entries. The others make
 * a 440 Hz tone with sox and lame, let SDL write its output into a named pipe and measure the
 * loudness of what they read there.
 */
#include "platform/stage/audio/Mixer.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <thread>

#include "platform/stage/core/Shared.hpp"
#include "platform/stage/io/FileUtils.hpp"
#include "tests/support/stage/LogCapture.hpp"
#include "tests/support/stage/ScopedEnvironment.hpp"
#include "tests/support/stage/TemporaryFolder.hpp"

namespace stage {
namespace {

using enum Mixer::MusicState;
using testing::ElementsAre;

struct Sound : testing::Test {
  Sound() { files().setResourceRoot(folder.path()); }
  // The mixer is a shared object, so ending it here lets the next test start one under its own
  // driver setting.
  ~Sound() override { destroySharedObjects(); }

  support::LogCapture log;
  support::TemporaryFolder folder;
};

TEST_F(Sound, WithoutADeviceTheMixerStillKeepsItsState) {
  const support::ScopedEnvironment driver("SDL_AUDIODRIVER", "none");
  std::vector<std::string> seen;
  mixer().setObserver({.effectPlayed = [&](auto name, float) { seen.push_back(name); },
                       .effectsStopped = [&] { seen.push_back("stop"); },
                       .musicStarted = [&](auto name) { seen.push_back(name); }});
  mixer().playEffect("click.mp3");
  mixer().stopAllEffects();
  // With no music playing, a pause and a resume change nothing, so the state stays Stopped rather
  // than Paused.
  mixer().pauseMusic();
  mixer().resumeMusic();
  EXPECT_EQ(mixer().musicState(), Stopped);
  mixer().playMusic("tune.mp3");
  mixer().pauseMusic();
  EXPECT_EQ(mixer().musicState(), Paused);
  mixer().resumeMusic();
  EXPECT_TRUE(mixer().isMusicPlaying());
  mixer().stopMusic();
  EXPECT_EQ(mixer().musicState(), Stopped);
  // Neither file exists, yet the observer hears of both. Pausing, resuming and stopping the music
  // tell it nothing.
  EXPECT_THAT(seen, ElementsAre("click.mp3", "stop", "tune.mp3"));
}

TEST_F(Sound, AMissingOrDamagedFileIsLoggedOnce) {
  const support::ScopedEnvironment driver("SDL_AUDIODRIVER", "dummy");
  folder.write("damaged.mp3", "no sound at all");
  // The second round asks for the same files again and must add no entry.
  for (int i = 0; i < 2; ++i) {
    mixer().playEffect("missing.mp3");
    mixer().playMusic("damaged.mp3");
  }
  EXPECT_THAT(log.messages(), ElementsAre("Cannot load missing.mp3", "Cannot load damaged.mp3"));
}

// The disk driver writes into a pipe, so that time passes only as the test listens.
struct RecordedSound : Sound {
  static constexpr int Second = 44100;

  RecordedSound() {
    const std::string command = "cd '" + folder.path() +
                                "' && sox -n -r 44100 -c 1 -b 16 tone.wav synth 3 sine 440 vol 0.5"
                                " && lame --quiet tone.wav tone.mp3 && mkfifo speaker";
    EXPECT_EQ(std::system(command.c_str()), 0);
    // Opening a FIFO blocks until its other end is opened too, so one thread opens it for reading
    // while the mixer opens it for writing. The listener is joined as the constructor ends, after
    // which the stream is ready.
    const std::jthread listener([this] { speaker.open(folder.path() + "speaker"); });
    mixer();
  }

  ~RecordedSound() override {
    // The mixer may be held up writing into a full pipe, so the pipe is drained while the mixer
    // ends. Being declared first, the thread is joined only after that.
    const std::jthread listener([this] { speaker.ignore(INT_MAX); });
    destroySharedObjects();
  }

  // The loudest sample of the next `frames`, from 0 to 1.
  double listen(int frames) {
    // Each frame holds two samples, one per channel, of two bytes each.
    std::vector<std::int16_t> samples(2 * frames);
    speaker.read(reinterpret_cast<char*>(samples.data()), 2 * std::ssize(samples));
    return std::ranges::max(samples) / 32768.0;
  }

  // What is heard once the sound that was already in the pipe has passed.
  double level() {
    listen(Second);
    return listen(Second / 10);
  }

  // These members are set before the constructor's body starts the mixer and stay set until the
  // destructor's body has ended it.
  support::ScopedEnvironment driver{"SDL_AUDIODRIVER", "disk"};
  support::ScopedEnvironment file{"SDL_DISKAUDIOFILE", folder.path() + "speaker"};
  support::ScopedEnvironment delay{"SDL_DISKAUDIODELAY", "0"};
  std::ifstream speaker;
};

TEST_F(RecordedSound, EffectsSoundAtTheirVolumeAndEndOrAreStopped) {
  EXPECT_EQ(level(), 0);
  mixer().playEffect("tone.mp3", 0.5f);
  // The tone peaks at 0.5, and half the volume makes that 0.25.
  EXPECT_NEAR(level(), 0.25, 0.03);
  // Together with the 1.1 seconds that level has used, this outlasts the tone of 3 seconds.
  listen(3 * Second);
  EXPECT_EQ(level(), 0);

  mixer().playEffect("tone.mp3");
  EXPECT_NEAR(level(), 0.5, 0.05);
  mixer().stopAllEffects();
  EXPECT_EQ(level(), 0);
}

TEST_F(RecordedSound, MusicLoopsWithoutAGapAndPausesAndStops) {
  mixer().setMusicVolume(0.5f);
  mixer().playMusic("tone.mp3");
  EXPECT_NEAR(level(), 0.25, 0.03);
  // 44100 / 440 is 100 in whole frames, and one more makes each stretch cover a full wave with its
  // peak. Seven seconds of such stretches pass the end of the tone at least twice, so a silence of
  // that length at the loop would show.
  constexpr int Period = Second / 440 + 1;
  for (int heard = 0; heard < 7 * Second; heard += Period) ASSERT_GT(listen(Period), 0.15) << heard;

  mixer().pauseMusic();
  EXPECT_EQ(level(), 0);
  mixer().resumeMusic();
  EXPECT_GT(level(), 0.2);
  mixer().stopMusic();
  EXPECT_EQ(level(), 0);
}

}  // namespace
}  // namespace stage
