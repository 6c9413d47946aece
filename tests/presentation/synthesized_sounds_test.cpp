/*
 * Checks each synthesized sound as a listener would hear it. The clip is read as samples scaled to
 * about ±1, and its length, peak and first and last samples are bounded. Its notes are counted as
 * sudden rises in a loudness envelope of 10 ms windows. A second test compares zero-crossing rates
 * early and late in the chimes to show that their pitch falls.
 */
#include "core/synthesized_sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <vector>

namespace gas {
namespace {

constexpr double kFullScale = 32767.0;

struct Wave {
  std::vector<double> samples;  // as fractions of full scale
  double seconds() const { return double(samples.size()) / kSynthesisSampleRate; }
};

// Reports a clip that is not at the synthesis rate or not mono, since seconds() and the window
// arithmetic assume both, but still reads its samples.
Wave readWave(const SoundClip& clip) {
  EXPECT_EQ(clip.sampleRate, kSynthesisSampleRate);
  EXPECT_EQ(clip.channels, 1);
  Wave wave;
  for (std::int16_t s : clip.samples) wave.samples.push_back(s / kFullScale);
  return wave;
}

constexpr double kWindowSeconds = 0.01;

// Root mean square of each non-overlapping window; trailing samples that do not fill a whole
// window are dropped.
std::vector<double> loudnessEnvelope(const Wave& wave) {
  const auto window = static_cast<std::size_t>(kWindowSeconds * kSynthesisSampleRate);
  std::vector<double> rms;
  for (std::size_t start = 0; start + window <= wave.samples.size(); start += window) {
    double sum = 0;
    for (std::size_t i = start; i < start + window; ++i) sum += wave.samples[i] * wave.samples[i];
    rms.push_back(std::sqrt(sum / window));
  }
  return rms;
}

// A struck or blown note shows as a sudden rise of loudness; a rise over several windows is one note.
int notesHeard(const Wave& wave) {
  const std::vector<double> rms = loudnessEnvelope(wave);
  // Two percent of the loudest window is added to every threshold, so small wobbles in quiet
  // stretches do not count as rises.
  const double floor = 0.02 * *std::max_element(rms.begin(), rms.end());
  constexpr double kRise = 1.3;
  int notes = 0;
  bool rising = false;
  double previous = 0;
  for (double level : rms) {
    // With previous 0.10 and floor 0.01, a window must exceed 0.14 to count as rising; only the
    // first window of a run of rising windows adds a note.
    const bool risesNow = level > kRise * previous + floor;
    notes += risesNow && !rising;
    rising = risesNow;
    previous = level;
  }
  return notes;
}

// Sign changes per second: twice the pitch of a plain tone.
double zeroCrossingRate(const Wave& wave, double from, double to) {
  // Covers samples from `from` up to `to`, exclusive. A zero sample counts as non-negative, so a
  // 440 Hz tone gives about 880 crossings per second.
  const auto first = static_cast<std::size_t>(from * kSynthesisSampleRate);
  const auto last = static_cast<std::size_t>(to * kSynthesisSampleRate);
  int crossings = 0;
  for (std::size_t i = first + 1; i < last; ++i) crossings += (wave.samples[i - 1] < 0) != (wave.samples[i] < 0);
  return crossings / (to - from);
}

struct SoundCase {
  const char* name;
  Sound sound;
  int notes;
  // Exclusive bounds on the clip's length.
  double shortest, longest;  // seconds
  friend void PrintTo(const SoundCase& c, std::ostream* os) { *os << c.name; }
};

class SynthesizedSound : public ::testing::TestWithParam<SoundCase> {};

TEST_P(SynthesizedSound, IsAShortCleanWaveWithItsNumberOfNotes) {
  const Wave wave = readWave(synthesizedSound(GetParam().sound));
  ASSERT_FALSE(wave.samples.empty());
  EXPECT_GT(wave.seconds(), GetParam().shortest);
  EXPECT_LT(wave.seconds(), GetParam().longest);
  double peak = 0;
  for (double s : wave.samples) peak = std::max(peak, std::abs(s));
  EXPECT_GT(peak, 0.3) << "clearly audible";
  EXPECT_LT(peak, 0.9) << "never clipped";
  constexpr double kSilence = 0.01;
  EXPECT_LT(std::abs(wave.samples.front()), kSilence) << "starts without a click";
  EXPECT_LT(std::abs(wave.samples.back()), kSilence) << "ends without a click";
  EXPECT_EQ(notesHeard(wave), GetParam().notes);
}

INSTANTIATE_TEST_SUITE_P(Sounds, SynthesizedSound,
                         ::testing::Values(SoundCase{"ChimesAreARunOfFourBells", Sound::Chimes, 4, 0.3, 1.5},
                                           SoundCase{"DingIsOneBell", Sound::Ding, 1, 0.3, 1.5},
                                           SoundCase{"NotifyIsTwoTones", Sound::Notify, 2, 0.3, 1.5},
                                           SoundCase{"TadaIsAPickupAndAChord", Sound::Tada, 2, 0.3, 1.5},
                                           SoundCase{"BeepIsOneShortTone", Sound::Beep, 1, 0.1, 0.3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SynthesizedSound, ChimesFallInPitch) {
  const Wave chimes = readWave(synthesizedSound(Sound::Chimes));
  EXPECT_GT(zeroCrossingRate(chimes, 0.0, 0.1), 1.5 * zeroCrossingRate(chimes, 0.45, 0.6));
}

}  // namespace
}  // namespace gas
