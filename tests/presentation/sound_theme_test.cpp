#include "presentation/sound_theme.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <ostream>

namespace gas {
namespace {

// Data folders made up for the test: the user's own and one system folder, each with a few theme files.
class ThemeFolders : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(root_.isValid());
    savedHome_ = qgetenv("XDG_DATA_HOME");
    savedDirs_ = qgetenv("XDG_DATA_DIRS");
    qputenv("XDG_DATA_HOME", home().toUtf8());
    qputenv("XDG_DATA_DIRS", system().toUtf8());
    place(home(), "bell.oga");
    place(system(), "bell.oga");
    place(system(), "complete.ogg");
    place(system(), "service-login.oga");
  }
  void TearDown() override {
    qputenv("XDG_DATA_HOME", savedHome_);
    qputenv("XDG_DATA_DIRS", savedDirs_);
  }
  QString home() const { return root_.filePath(QStringLiteral("home")); }
  QString system() const { return root_.filePath(QStringLiteral("system")); }
  static QString themeFile(const QString& dataFolder, const char* name) {
    return dataFolder + QStringLiteral("/sounds/freedesktop/stereo/") + QLatin1String(name);
  }

 private:
  static void place(const QString& dataFolder, const char* name) {
    const QString path = themeFile(dataFolder, name);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  QTemporaryDir root_;
  QByteArray savedHome_, savedDirs_;
};

TEST_F(ThemeFolders, FindsTheFittingFileTheUsersOwnFirstAndNothingWhereNothingFits) {
  struct Case {
    Sound sound;
    QString expected;
  };
  for (const Case& c :
       {Case{Sound::Ding, themeFile(home(), "bell.oga")}, Case{Sound::Tada, themeFile(system(), "complete.ogg")},
        Case{Sound::Notify, QString()},     // no message sound in these folders
        Case{Sound::Chimes, QString()}}) {  // the theme has no falling run of bells
    EXPECT_EQ(themeSoundFile(c.sound), c.expected) << static_cast<int>(c.sound);
  }
}

}  // namespace
}  // namespace gas
