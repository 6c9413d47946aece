#pragma once

// Sound files made for the tests, written with libsndfile.

#include <sndfile.h>

#include <QFile>
#include <QString>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "sound_clip.h"

namespace gas {

inline constexpr int kWavFile = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
inline constexpr int kOggVorbisFile = SF_FORMAT_OGG | SF_FORMAT_VORBIS;

// A plain tone, the same in every channel, that fades out over its last fifth so that it ends without a click.
inline SoundClip fadingTone(int sampleRate, int channels, double seconds, double frequency, double level) {
  SoundClip clip{sampleRate, channels, {}};
  const auto frames = static_cast<std::size_t>(std::lround(seconds * sampleRate));
  const double fadeFrom = 0.8 * double(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    const double fade = i < fadeFrom ? 1.0 : (double(frames) - double(i)) / (double(frames) - fadeFrom);
    const double value = level * fade * std::sin(2 * std::numbers::pi * frequency * double(i) / sampleRate);
    for (int c = 0; c < channels; ++c) clip.samples.push_back(static_cast<std::int16_t>(std::lround(value * 32767)));
  }
  return clip;
}

inline bool writeSoundFile(const QString& path, const SoundClip& clip, int format) {
  SF_INFO info{};
  info.samplerate = clip.sampleRate;
  info.channels = clip.channels;
  info.format = format;
  SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
  if (!file) return false;
  const auto frames = static_cast<sf_count_t>(clip.frames());
  const bool written = sf_writef_short(file, clip.samples.data(), frames) == frames;
  return sf_close(file) == 0 && written;
}

inline bool writeBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace gas
