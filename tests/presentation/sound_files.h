#pragma once

// Sound files made for the tests, written with libsndfile, and a sound theme to put them in.

#include <sndfile.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "core/sound_clip.h"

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

// Data folders of the test's own: the user's, whose sound theme the test fills, and an empty system one.
// The folders in use before come back when it goes.
class SoundThemeFolders {
 public:
  SoundThemeFolders() : savedHome_(qgetenv("XDG_DATA_HOME")), savedDirs_(qgetenv("XDG_DATA_DIRS")) {
    qputenv("XDG_DATA_HOME", root_.filePath(QStringLiteral("home")).toUtf8());
    qputenv("XDG_DATA_DIRS", root_.filePath(QStringLiteral("system")).toUtf8());
  }
  ~SoundThemeFolders() {
    qputenv("XDG_DATA_HOME", savedHome_);
    qputenv("XDG_DATA_DIRS", savedDirs_);
  }
  SoundThemeFolders(const SoundThemeFolders&) = delete;
  SoundThemeFolders& operator=(const SoundThemeFolders&) = delete;

  bool isValid() const { return root_.isValid(); }

  // Where the user's theme keeps the file of this name; the folder is made if need be.
  QString themeFile(const char* name) const {
    const QString folder = root_.filePath(QStringLiteral("home/sounds/freedesktop/stereo"));
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + QLatin1String(name);
  }

 private:
  QTemporaryDir root_;
  QByteArray savedHome_, savedDirs_;
};

}  // namespace gas
