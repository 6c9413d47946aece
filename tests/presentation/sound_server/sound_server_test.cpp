#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <cmath>
#include <iostream>
#include <ostream>
#include <string>

#include "tests/presentation/sound_server/pulse_server.h"
#include "presentation/sound_clips.h"
#include "tests/presentation/sound_files.h"
#include "presentation/sounds.h"
#include "core/sound_board.h"
#include "core/synthesized_sounds.h"

namespace gas {
namespace {

// Above this level (of full scale) a sample counts as sound.
constexpr double kAudible = 0.01;
// The end of a sound is judged over its last 10 ms.
constexpr double kEndSeconds = 0.01;
// A sound whose end was cut off stops at several times the level at which it fades out when whole.
constexpr double kEndLevelMargin = 2.0;
// Resampling and the recording's start blur a sound's length by a few milliseconds; a cut-off end loses 30 ms
// or more.
constexpr double kLengthTolerance = 0.015;
// After a sound's own length: time for the server to play it out and for the recording to catch up.
constexpr int kPlayOutMilliseconds = 700;
// Time for the sound service to notice what happened to the server.
constexpr int kSettleMilliseconds = 300;

// Sounds asked for in quick succession: ten, 40 ms apart, as fast as a user reverses the velocities.
constexpr int kQuickRequests = 10;
constexpr int kQuickRequestMilliseconds = 40;
// Resampling may lift a peak a little above the clip's own.
constexpr double kPeakTolerance = 1.1;

struct Heard {
  double seconds = 0;   // from the first audible sample to the last
  double peak = 0;
  double endLevel = 0;  // root mean square over the last kEndSeconds before the sound falls silent
  int clipped = 0;      // samples at full scale
};

Heard hear(const std::vector<double>& samples, int sampleRate) {
  const auto audible = [](double s) { return std::abs(s) > kAudible; };
  const auto first = std::find_if(samples.begin(), samples.end(), audible);
  if (first == samples.end()) return {};
  const auto last = std::find_if(samples.rbegin(), samples.rend(), audible).base();
  Heard heard;
  heard.seconds = double(last - first) / sampleRate;
  for (auto s = first; s != last; ++s) {
    heard.peak = std::max(heard.peak, std::abs(*s));
    if (std::abs(*s) >= 1.0) ++heard.clipped;
  }
  const auto endWindow = std::min(last - first, static_cast<std::ptrdiff_t>(kEndSeconds * sampleRate));
  double sum = 0;
  for (auto s = last - endWindow; s != last; ++s) sum += *s * *s;
  heard.endLevel = std::sqrt(sum / double(endWindow));
  return heard;
}

std::vector<double> monoOf(const SoundClip& clip) {
  std::vector<double> mono(clip.frames());
  for (std::size_t f = 0; f < mono.size(); ++f) {
    for (int c = 0; c < clip.channels; ++c) mono[f] += clip.samples[f * clip.channels + c] / 32767.0;
    mono[f] /= clip.channels;
  }
  return mono;
}

// Sounds are played through the program's own sound service, here with a server of the test's own as the
// desktop's, and an empty sound theme unless a test puts files in it.
class SoundServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(theme_.isValid());
    qputenv("PULSE_SERVER", server_.address().toUtf8());
    setSoundsMuted(false);
  }
  void TearDown() override { setSoundsMuted(true); }

  void startServer() {
    if (!server_.start())
      GTEST_SKIP() << "PulseAudio cannot start here, so no sound can be recorded: " << server_.failure().toStdString();
  }

  // What the server's sound card played while play() ran and the sound had time to end.
  Heard playAndRecord(void (*play)(), double seconds) {
    Recording recording(server_);
    if (!recording.start()) {
      ADD_FAILURE() << "cannot record the server's sound card";
      return {};
    }
    play();
    QTest::qWait(int(seconds * 1000) + kPlayOutMilliseconds);
    return hear(recording.stop(), kRecordingRate);
  }

  void expectPlayedWhole(void (*play)(), const SoundClip& clip) {
    const Heard expected = hear(monoOf(clip), clip.sampleRate);
    const Heard heard = playAndRecord(play, clip.seconds());
    EXPECT_GT(heard.peak, 0.5 * expected.peak) << "heard, and at its own loudness";
    EXPECT_NEAR(heard.seconds, expected.seconds, kLengthTolerance) << "whole";
    EXPECT_LT(heard.endLevel, kEndLevelMargin * expected.endLevel + kAudible) << "faded out, not cut off";
  }

  SoundThemeFolders theme_;
  PulseServer server_;
};

struct SoundCase {
  const char* name;
  void (*play)();
  Sound sound;
  friend void PrintTo(const SoundCase& c, std::ostream* os) { *os << c.name; }
};

class PlayingASound : public SoundServerTest, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(PlayingASound, ReachesTheSoundCardWhole) {
  startServer();
  if (IsSkipped()) return;
  expectPlayedWhole(GetParam().play, synthesizedSound(GetParam().sound));
}

INSTANTIATE_TEST_SUITE_P(Sounds, PlayingASound,
                         ::testing::Values(SoundCase{"Chimes", [] { desktopSounds().play(Sound::Chimes); }, Sound::Chimes},
                                           SoundCase{"Ding", [] { desktopSounds().play(Sound::Ding); }, Sound::Ding},
                                           SoundCase{"Notify", [] { desktopSounds().play(Sound::Notify); }, Sound::Notify},
                                           SoundCase{"Tada", [] { desktopSounds().play(Sound::Tada); }, Sound::Tada},
                                           SoundCase{"Beep", [] { desktopSounds().play(Sound::Beep); }, Sound::Beep}),
                         [](const auto& info) { return std::string(info.param.name); });

// The programs ask for their sounds through the core's rule for sounds in quick succession.
TEST_F(SoundServerTest, SoundsAskedForInQuickSuccessionNeverClip) {
  startServer();
  if (IsSkipped()) return;
  const SoundClip chimes = synthesizedSound(Sound::Chimes);
  const Heard heard = playAndRecord(
      [] {
        SoundBoard board(desktopSounds());
        for (int i = 0; i < kQuickRequests; ++i) {
          board.play(Sound::Chimes);
          QTest::qWait(kQuickRequestMilliseconds);
        }
      },
      chimes.seconds());
  std::cout << "ten chimes " << kQuickRequestMilliseconds << " ms apart: peak " << 20 * std::log10(heard.peak)
            << " dBFS, " << heard.clipped << " samples at full scale, " << heard.seconds << " s heard\n";
  EXPECT_EQ(heard.clipped, 0);
  EXPECT_LT(heard.peak, kPeakTolerance * hear(monoOf(chimes), chimes.sampleRate).peak) << "as loud as one chime alone";
}

const SoundClip kThemeTone = fadingTone(48000, 2, 0.6, 523.25, 0.5);

struct ThemeCase {
  const char* name;
  bool playable;
  friend void PrintTo(const ThemeCase& c, std::ostream* os) { *os << c.name; }
};

class PlayingAThemeFile : public SoundServerTest, public ::testing::WithParamInterface<ThemeCase> {};

TEST_P(PlayingAThemeFile, PlaysItWholeOrElseTheSoundMadeInCode) {
  startServer();
  if (IsSkipped()) return;
  const QString file = theme_.themeFile("complete.oga");
  ASSERT_TRUE(GetParam().playable ? writeSoundFile(file, kThemeTone, kOggVorbisFile)
                                  : writeBytes(file, QByteArrayLiteral("OggS, and then nothing that decodes")));
  expectPlayedWhole([] { desktopSounds().play(Sound::Tada); }, GetParam().playable ? kThemeTone : synthesizedSound(Sound::Tada));
}

INSTANTIATE_TEST_SUITE_P(Sounds, PlayingAThemeFile,
                         ::testing::Values(ThemeCase{"Playable", true}, ThemeCase{"NoSound", false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RecoveryCase {
  const char* name;
  bool serverFirst;                   // the server runs before the program plays anything
  bool (*takeAway)(PulseServer&);     // while the first sound plays
  bool (*bringBack)(PulseServer&);
  friend void PrintTo(const RecoveryCase& c, std::ostream* os) { *os << c.name; }
};

class LosingTheSound : public SoundServerTest, public ::testing::WithParamInterface<RecoveryCase> {};

TEST_P(LosingTheSound, GetsItBackWhenTheSoundCardReturns) {
  const RecoveryCase& c = GetParam();
  if (c.serverFirst) {
    startServer();
    if (IsSkipped()) return;
  }
  desktopSounds().play(Sound::Tada);
  QTest::qWait(kSettleMilliseconds);
  if (c.takeAway) {
    ASSERT_TRUE(c.takeAway(server_));
  }
  QTest::qWait(kSettleMilliseconds);
  desktopSounds().play(Sound::Ding);  // into nothing: silent, and the program goes on
  QTest::qWait(kSettleMilliseconds);
  if (!c.bringBack(server_)) {
    // Only starting the server can fail here, and that only where it cannot run at all.
    ASSERT_FALSE(c.serverFirst) << server_.failure().toStdString();
    GTEST_SKIP() << "PulseAudio cannot start here, so no sound can be recorded: " << server_.failure().toStdString();
  }
  expectPlayedWhole([] { desktopSounds().play(Sound::Notify); }, synthesizedSound(Sound::Notify));
}

INSTANTIATE_TEST_SUITE_P(
    Sounds, LosingTheSound,
    ::testing::Values(
        RecoveryCase{"ServerKilledAndStartedAgain", true,
                     [](PulseServer& s) {
                       s.stop();
                       return true;
                     },
                     [](PulseServer& s) { return s.start(); }},
        RecoveryCase{"ServerStartedAfterTheProgram", false, nullptr, [](PulseServer& s) { return s.start(); }},
        RecoveryCase{"SoundCardRemovedAndAddedAgain", true, [](PulseServer& s) { return s.removeSoundCard(); },
                     [](PulseServer& s) { return s.addSoundCard(); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gas
