#include "sound_clips.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <ostream>

#include "sound_files.h"
#include "synthesized_sounds.h"

namespace gas {
namespace {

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
bool writeNoSound(const QString& path) { return writeBytes(path, QByteArrayLiteral("not a sound at all")); }

// The user's data folder holds the theme, the system's holds nothing.
class ClipOfASound : public ::testing::TestWithParam<ClipCase> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(root_.isValid());
    savedHome_ = qgetenv("XDG_DATA_HOME");
    savedDirs_ = qgetenv("XDG_DATA_DIRS");
    qputenv("XDG_DATA_HOME", root_.filePath(QStringLiteral("home")).toUtf8());
    qputenv("XDG_DATA_DIRS", root_.filePath(QStringLiteral("system")).toUtf8());
  }
  void TearDown() override {
    qputenv("XDG_DATA_HOME", savedHome_);
    qputenv("XDG_DATA_DIRS", savedDirs_);
  }
  QString themeFile(const char* name) const {
    const QString folder = root_.filePath(QStringLiteral("home/sounds/freedesktop/stereo"));
    EXPECT_TRUE(QDir().mkpath(folder));
    return folder + QLatin1Char('/') + QLatin1String(name);
  }

 private:
  QTemporaryDir root_;
  QByteArray savedHome_, savedDirs_;
};

TEST_P(ClipOfASound, IsTheThemeFileWhereItPlaysOtherwiseTheSoundMadeInCode) {
  const ClipCase& c = GetParam();
  if (c.themeFile) {
    ASSERT_TRUE(c.write(themeFile(c.themeFile)));
  }
  const SoundClip clip = clipFor(c.sound);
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
