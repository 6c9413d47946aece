#include "core/synthesized_sounds.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <numbers>
#include <span>
#include <vector>

namespace gas {

namespace {

struct Partial {
  double ratio;      // of the note's frequency
  double amplitude;  // relative to the fundamental
};

// How a note sounds: its overtones and its envelope. Higher partials of a bell die away faster, as they
// do on struck metal.
struct Timbre {
  std::span<const Partial> partials;
  double attack;         // seconds of the rise from silence
  double decayFraction;  // decay time constant as a fraction of the note's length
  double tail;           // seconds of the final fade to silence, so that no note ends in a click
  bool partialsDecayFaster;
};

constexpr Partial kBellPartials[] = {{1.0, 1.0}, {2.0, 0.35}, {2.76, 0.25}, {4.07, 0.1}};
constexpr Partial kSoftPartials[] = {{1.0, 1.0}, {2.0, 0.15}};
constexpr Partial kBrassPartials[] = {{1.0, 1.0}, {2.0, 0.5}, {3.0, 0.33}, {4.0, 0.25}, {5.0, 0.2}, {6.0, 0.17}};
// A little of the third harmonic gives the steady tone the edge of a buzzer.
constexpr Partial kBuzzerPartials[] = {{1.0, 1.0}, {3.0, 0.2}};

constexpr Timbre kBell{kBellPartials, 0.003, 0.25, 0.05, true};
constexpr Timbre kSoft{kSoftPartials, 0.015, 0.4, 0.04, false};
constexpr Timbre kBrass{kBrassPartials, 0.03, 1.0, 0.15, false};
constexpr Timbre kBuzzer{kBuzzerPartials, 0.005, 4.0, 0.03, false};

struct Note {
  const Timbre& timbre;
  double onset;      // seconds
  double frequency;  // hertz
  double length;     // seconds until silence
};

// Equal-tempered pitches in hertz.
constexpr double kG4 = 392.00, kC5 = 523.25, kE5 = 659.26, kG5 = 783.99, kF5 = 698.46, kA5 = 880.00, kC6 = 1046.50,
                 kE6 = 1318.51;

constexpr Note kChimes[] = {
    {kBell, 0.00, kE6, 0.8}, {kBell, 0.14, kC6, 0.8}, {kBell, 0.28, kA5, 0.8}, {kBell, 0.42, kF5, 0.9}};
constexpr Note kDing[] = {{kBell, 0.0, kA5, 0.9}};
constexpr Note kNotify[] = {{kSoft, 0.0, kE5, 0.2}, {kSoft, 0.2, kA5, 0.3}};
constexpr Note kTada[] = {{kBrass, 0.0, kG4, 0.12},
                          {kBrass, 0.13, kC5, 1.1},
                          {kBrass, 0.13, kE5, 1.1},
                          {kBrass, 0.13, kG5, 1.1},
                          {kBrass, 0.13, kC6, 1.1}};
constexpr Note kBeep[] = {{kBuzzer, 0.0, kA5, 0.16}};

std::span<const Note> notesOf(Sound sound) {
  switch (sound) {
    case Sound::Chimes:
      return kChimes;
    case Sound::Ding:
      return kDing;
    case Sound::Notify:
      return kNotify;
    case Sound::Tada:
      return kTada;
    case Sound::Beep:
      return kBeep;
  }
  return {};
}

// Loud enough to be heard, with room for the notes to overlap without clipping.
constexpr double kPeakLevel = 0.6;
constexpr double kFullScale = 32767.0;

// Rise from silence and final fade, shared by all partials of a note; each partial then decays on its own.
std::vector<double> attackAndTail(const Timbre& timbre, std::size_t count) {
  std::vector<double> shape(count);
  const double length = double(count) / kSynthesisSampleRate;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = double(i) / kSynthesisSampleRate;
    shape[i] = std::min(1.0, t / timbre.attack) * std::clamp((length - t) / timbre.tail, 0.0, 1.0);
  }
  return shape;
}

void addNote(std::vector<double>& samples, const Note& note) {
  const auto first = static_cast<std::size_t>(std::lround(note.onset * kSynthesisSampleRate));
  const auto count = std::min(static_cast<std::size_t>(std::lround(note.length * kSynthesisSampleRate)),
                              samples.size() - std::min(first, samples.size()));
  const std::vector<double> shape = attackAndTail(note.timbre, count);
  const double decayTime = note.timbre.decayFraction * note.length;
  for (const Partial& p : note.timbre.partials) {
    const double partialDecay = note.timbre.partialsDecayFaster ? decayTime / std::sqrt(p.ratio) : decayTime;
    const double decayPerSample = std::exp(-1.0 / (partialDecay * kSynthesisSampleRate));
    // The partial's phasor turns by a fixed angle per sample: a rotation instead of a sine per sample.
    const std::complex<double> turn =
        std::polar(1.0, 2 * std::numbers::pi * p.ratio * note.frequency / kSynthesisSampleRate);
    std::complex<double> phasor(p.amplitude, 0.0);
    for (std::size_t i = 0; i < count; ++i) {
      samples[first + i] += shape[i] * phasor.imag();
      phasor *= turn * decayPerSample;
    }
  }
}

std::vector<std::int16_t> render(std::span<const Note> notes) {
  double end = 0;
  for (const Note& n : notes) end = std::max(end, n.onset + n.length);
  std::vector<double> samples(static_cast<std::size_t>(std::lround(end * kSynthesisSampleRate)), 0.0);
  for (const Note& n : notes) addNote(samples, n);
  double peak = 0;
  for (double v : samples) peak = std::max(peak, std::abs(v));
  const double gain = peak > 0 ? kPeakLevel * kFullScale / peak : 0;
  std::vector<std::int16_t> pcm(samples.size());
  std::transform(samples.begin(), samples.end(), pcm.begin(),
                 [gain](double v) { return static_cast<std::int16_t>(std::lround(v * gain)); });
  return pcm;
}

}  // namespace

SoundClip synthesizedSound(Sound sound) { return {kSynthesisSampleRate, 1, render(notesOf(sound))}; }

}  // namespace gas
