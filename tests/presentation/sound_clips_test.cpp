/*
 * Checks which clip clipFor gives for each Sound. It gives the file from the user's sound theme
 * when that file decodes and belongs to the sound, and otherwise the clip made by
 * synthesizedSound. Each case first places a theme file, a broken one, an empty one or none, in a
 * theme folder held by the fixture.
 */
#include "presentation/sound_clips.h"

#include <gtest/gtest.h>

#include <ostream>

#include "tests/presentation/sound_files.h"
#include "core/synthesized_sounds.h"

namespace gas {
namespace {

// A half-second stereo tone, written as Ogg Vorbis whenever a case needs a playable theme file.
const SoundClip kThemeTone = fadingTone(48000, 2, 0.4, 523.25, 0.5);

struct ClipCase {
  const char* name;
  Sound sound;
  const char* themeFile;                 // placed in the user's theme folder; none when null
  bool (*write)(const QString& path);
  bool playsTheThemeFile;
  friend void PrintTo(const ClipCase& c, std::ostream* os) { *os << c.name; }
};

bool writeTone(const QString& path) { return writeSoundFile(path, kThemeTone, kOggVorbisFile); }
// Content with no sound in it, so the theme file exists but cannot be decoded.
bool writeNoSound(const QString& path) { return writeBytes(path, QByteArrayLiteral("not a sound at all")); }

class ClipOfASound : public ::testing::TestWithParam<ClipCase> {
 protected:
  // SoundThemeFolders points the XDG data folders at a temporary folder for the lifetime of the
  // fixture, so the user's real theme is never read.
  void SetUp() override { ASSERT_TRUE(theme_.isValid()); }
  QString themeFile(const char* name) const { return theme_.themeFile(name); }

 private:
  SoundThemeFolders theme_;
};

TEST_P(ClipOfASound, IsTheThemeFileWhereItPlaysOtherwiseTheSoundMadeInCode) {
  const ClipCase& c = GetParam();
  if (c.themeFile) {
    ASSERT_TRUE(c.write(themeFile(c.themeFile)));
  }
  const SoundClip clip = clipFor(c.sound);
  // Vorbis is lossy, so a clip taken from the theme file is compared by rate, channels and length,
  // not sample for sample.
  const SoundClip expected = c.playsTheThemeFile ? kThemeTone : synthesizedSound(c.sound);
  EXPECT_EQ(clip.sampleRate, expected.sampleRate);
  EXPECT_EQ(clip.channels, expected.channels);
  EXPECT_EQ(clip.frames(), expected.frames());
  if (!c.playsTheThemeFile) {
    EXPECT_EQ(clip.samples, expected.samples);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sounds, ClipOfASound,
    ::testing::Values(ClipCase{"PlayableThemeFile", Sound::Tada, "complete.oga", writeTone, true},
                      ClipCase{"ThemeFileThatIsNoSound", Sound::Tada, "complete.oga", writeNoSound, false},
                      ClipCase{"EmptyThemeFile", Sound::Ding, "bell.oga",
                               [](const QString& p) { return writeBytes(p, {}); }, false},
                      ClipCase{"NoThemeFile", Sound::Notify, nullptr, nullptr, false},
                      ClipCase{"BeepIsOurOwnBesideTheBell", Sound::Beep, "bell.oga", writeTone, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gas
