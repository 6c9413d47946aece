#include "presentation/sound_file.h"

#include <sndfile.h>

#include <QFile>
#include <memory>

namespace gas {

namespace {

// A desktop's event sounds last a second or two; anything much longer is no notice.
constexpr double kLongestSeconds = 10.0;
// What a sound server takes: at most this many channels, and rates from 1 Hz to 384 kHz.
constexpr int kMostChannels = 8;
constexpr int kHighestRate = 384000;

struct CloseSoundFile {
  void operator()(SNDFILE* file) const { sf_close(file); }
};

}  // namespace

std::optional<SoundClip> decodeSoundFile(const QString& path) {
  SF_INFO info{};
  const std::unique_ptr<SNDFILE, CloseSoundFile> file(sf_open(QFile::encodeName(path).constData(), SFM_READ, &info));
  if (!file || info.channels < 1 || info.channels > kMostChannels || info.samplerate < 1 ||
      info.samplerate > kHighestRate || info.frames < 1 || double(info.frames) / info.samplerate > kLongestSeconds)
    return std::nullopt;
  SoundClip clip{info.samplerate, info.channels, std::vector<std::int16_t>(std::size_t(info.frames) * info.channels)};
  const sf_count_t read = sf_readf_short(file.get(), clip.samples.data(), info.frames);
  // A file cut short or damaged part way gives fewer frames than its header promised.
  if (read < 1) return std::nullopt;
  clip.samples.resize(std::size_t(read) * info.channels);
  return clip;
}

}  // namespace gas
