/*
 * Checks decodeSoundFile, which turns a file into an optional SoundClip. It must give WAV and Ogg
 * Vorbis files at their own rate, channel count and level. A truncated WAV gives whatever samples
 * it holds. Files that are too long, that are not sound, that are empty or that are missing give
 * nothing.
 */
#include "presentation/sound_file.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <ostream>

#include "tests/presentation/sound_files.h"

namespace gas {
namespace {

// What a decoded clip must match: its rate, its channels and its frames per channel.
struct Shape {
  int sampleRate;
  int channels;
  std::size_t frames;
};

struct DecodeCase {
  const char* name;
  // This points to a function that writes the file under test to the given path.
  bool (*write)(const QString& path);  // the file under test; nothing written leaves it missing
  bool decodes;
  Shape shape;  // when it decodes
  friend void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }
};

// Both tones peak at 0.5 of full scale, which the loudness check in the test relies on.
const SoundClip kStereoTone = fadingTone(48000, 2, 0.5, 440.0, 0.5);
const SoundClip kMonoTone = fadingTone(22050, 1, 0.3, 660.0, 0.5);
// Eleven seconds at a low rate: small, but far longer than any notice.
const SoundClip kLongTone = fadingTone(8000, 1, 11.0, 440.0, 0.5);

class DecodingASoundFile : public ::testing::TestWithParam<DecodeCase> {
 protected:
  void SetUp() override { ASSERT_TRUE(folder_.isValid()); }
  // The file has no extension, so the decoder must recognise WAV and Ogg by their content rather
  // than by the file's name.
  QString path() const { return folder_.filePath(QStringLiteral("sound")); }

 private:
  QTemporaryDir folder_;
};

TEST_P(DecodingASoundFile, GivesItsSoundOrNothing) {
  const DecodeCase& c = GetParam();
  if (c.write) {
    ASSERT_TRUE(c.write(path()));
  }
  const std::optional<SoundClip> clip = decodeSoundFile(path());
  ASSERT_EQ(clip.has_value(), c.decodes);
  if (!clip) return;
  EXPECT_EQ(clip->sampleRate, c.shape.sampleRate);
  EXPECT_EQ(clip->channels, c.shape.channels);
  EXPECT_EQ(clip->frames(), c.shape.frames);
  // The peak is the largest absolute sample over all channels. Since the tones were written at
  // level 0.5, this should come to about 0.5 × 32767.
  int peak = 0;
  for (std::int16_t s : clip->samples) peak = std::max(peak, std::abs(int(s)));
  EXPECT_NEAR(peak / 32767.0, 0.5, 0.05) << "as loud as written";
}

INSTANTIATE_TEST_SUITE_P(
    Sounds, DecodingASoundFile,
    ::testing::Values(
        DecodeCase{"OggVorbisStereo",
                   [](const QString& p) { return writeSoundFile(p, kStereoTone, kOggVorbisFile); }, true,
                   {48000, 2, kStereoTone.frames()}},
        DecodeCase{"WavMono", [](const QString& p) { return writeSoundFile(p, kMonoTone, kWavFile); }, true,
                   {22050, 1, kMonoTone.frames()}},
        // A download broken off half way: the header promises more than the file holds.
        DecodeCase{"WavCutShortGivesWhatItHolds",
                   [](const QString& p) {
                     // WAV files written as 16-bit PCM by libsndfile carry a 44-byte header.
                     // Keeping header + 6615 bytes of the 13230 data bytes leaves 3307 samples,
                     // which is frames()/2 by integer division.
                     constexpr qint64 kHeaderBytes = 44;
                     return writeSoundFile(p, kMonoTone, kWavFile) &&
                            QFile::resize(p, kHeaderBytes + qint64(kMonoTone.samples.size()));
                   },
                   true, {22050, 1, kMonoTone.frames() / 2}},
        DecodeCase{"TooLongForANotice", [](const QString& p) { return writeSoundFile(p, kLongTone, kWavFile); },
                   false, {}},
        DecodeCase{"BytesThatAreNoSound",
                   [](const QString& p) { return writeBytes(p, QByteArrayLiteral("OggS but not really a sound")); },
                   false, {}},
        DecodeCase{"EmptyFile", [](const QString& p) { return writeBytes(p, {}); }, false, {}},
        DecodeCase{"MissingFile", nullptr, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// 16-bit PCM WAV is lossless, so unlike Vorbis it must decode to exactly the samples that were
// written.
TEST(DecodingASoundFile, GivesAWavFileSampleForSample) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("tone.wav"));
  ASSERT_TRUE(writeSoundFile(path, kMonoTone, kWavFile));
  const std::optional<SoundClip> clip = decodeSoundFile(path);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->samples, kMonoTone.samples);
}

}  // namespace
}  // namespace gas
