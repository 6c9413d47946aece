#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "presentation/speed_setting.h"
#include "tests/presentation/unreadable_file.h"
#include "tests/support/installed_layout.h"

namespace gas {
namespace {

class SpeedSettingFiles : public ::testing::Test {
 protected:
  // Nothing can be created below a regular file, whoever runs the tests (root included): a folder that
  // lies under one stands for a folder the program may not write to.
  QString unwritableFolder() const {
    const QString blocker = root.filePath(QStringLiteral("blocker"));
    QFile file(blocker);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    return blocker + QStringLiteral("/program");
  }

  static void write(const QString& folder, const QByteArray& contents) {
    QDir().mkpath(folder);
    QFile file(QDir(folder).filePath(QStringLiteral("HD.spd")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
  }

  static std::optional<QByteArray> read(const QString& folder) {
    QFile file(QDir(folder).filePath(QStringLiteral("HD.spd")));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
  }

  QTemporaryDir root;
  const QString program = root.filePath(QStringLiteral("program"));
  const QString config = root.filePath(QStringLiteral("config/Lunsett"));
};

struct StoredCase {
  const char* name;
  std::optional<QByteArray> contents;  // nothing: no file at all
  double factor;
};

class StoredFactor : public SpeedSettingFiles, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredFactor, IsReadAsTheFactorInUse) {
  if (GetParam().contents) write(program, *GetParam().contents);
  EXPECT_DOUBLE_EQ(SpeedSetting(program, config).loadFactor(), GetParam().factor);
}

INSTANTIATE_TEST_SUITE_P(
    HdSpd, StoredFactor,
    ::testing::Values(StoredCase{"missing", std::nullopt, 1}, StoredCase{"empty", "", 1},
                      StoredCase{"zero", "0", 1}, StoredCase{"decimal", "2.5", 2.5},
                      StoredCase{"blanksAround", " 3 ", 3}, StoredCase{"asWritten", "0.33\r\n", 0.33},
                      StoredCase{"notANumber", "abc", 1}, StoredCase{"negative", "-1", 1},
                      StoredCase{"nan", "nan", 1}, StoredCase{"infinity", "inf", 1},
                      StoredCase{"huge", "1e300", 10}, StoredCase{"beyondDouble", "1e400", 1},
                      StoredCase{"belowRange", "0.05", 0.1}, StoredCase{"firstOfTwo", "7 3", 7},
                      StoredCase{"commaDecimal", "2,5", 2}, StoredCase{"plusSign", "+4", 4},
                      StoredCase{"byteOrderMark", "\xEF\xBB\xBF" "2.5\r\n", 2.5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpeedSettingFiles, SavedFactorReadsBackTheSameValueOnOneLine) {
  SpeedSetting setting(program, config);
  const struct {
    double factor;
    QByteArray line;
  } cases[] = {{1, "1\r\n"}, {0.33, "0.33\r\n"}, {3.16, "3.16\r\n"}, {0.1, "0.1\r\n"}, {10, "10\r\n"},
               {1.0 / 3, "0.3333333333333333\r\n"}};
  QDir().mkpath(program);
  for (const auto& c : cases) {
    ASSERT_TRUE(setting.saveFactor(c.factor));
    EXPECT_EQ(read(program), c.line);
    EXPECT_EQ(setting.loadFactor(), c.factor);
  }
  // Written through a temporary file that is renamed into place: nothing else is left behind.
  EXPECT_EQ(QDir(program).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("HD.spd")});
  EXPECT_FALSE(QDir(config).exists());
}

TEST_F(SpeedSettingFiles, UnwritableProgramFolderFallsBackToTheConfigurationFolder) {
  SpeedSetting setting(unwritableFolder(), config);
  ASSERT_TRUE(setting.saveFactor(2.51));
  EXPECT_EQ(read(config), QByteArray("2.51\r\n"));
  EXPECT_EQ(setting.loadFactor(), 2.51);
  EXPECT_EQ(QDir(config).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("HD.spd")});
}

// Where a program's setting is written, by the place the program runs from.
struct ProgramPlaceCase {
  const char* name;
  bool installed;
  bool writtenBesideProgram;
};

class SettingOfAProgram : public SpeedSettingFiles, public ::testing::WithParamInterface<ProgramPlaceCase> {};

TEST_P(SettingOfAProgram, IsWrittenBesideItOnlyOutsideAnInstallation) {
  const QString folder = GetParam().installed ? layOutInstalledPrograms(root.filePath(QStringLiteral("usr")))
                                              : program;
  QDir().mkpath(folder);
  SpeedSetting setting = SpeedSetting::ofProgramIn(folder, config);
  ASSERT_TRUE(setting.saveFactor(2.5));
  EXPECT_EQ(read(folder).has_value(), GetParam().writtenBesideProgram);
  EXPECT_EQ(read(config).has_value(), !GetParam().writtenBesideProgram);
  EXPECT_EQ(setting.loadFactor(), 2.5);
}

// An installed program's folder may be writable (to root, or under a prefix of the user's), yet it is the
// installation's, shared by every user: the setting goes to the user's configuration folder all the same.
INSTANTIATE_TEST_SUITE_P(Places, SettingOfAProgram,
                         ::testing::Values(ProgramPlaceCase{"inItsBuildFolder", false, true},
                                           ProgramPlaceCase{"installed", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpeedSettingFiles, SettingInTheProgramFolderWinsOverTheConfigurationFolder) {
  write(config, "4\r\n");
  EXPECT_EQ(SpeedSetting(program, config).loadFactor(), 4);
  write(program, "2.5\r\n");
  EXPECT_EQ(SpeedSetting(program, config).loadFactor(), 2.5);
}

TEST_F(SpeedSettingFiles, NewerSettingInTheConfigurationFolderIsNotHiddenByAnOldOneBesideTheProgram) {
  // An installed program's folder may hold a file that cannot be rewritten; the user's later choice,
  // saved to the configuration folder, is the one in use at the next start.
  write(program, "2.5\r\n");
  QFile old(QDir(program).filePath(QStringLiteral("HD.spd")));
  ASSERT_TRUE(old.open(QIODevice::ReadWrite));
  ASSERT_TRUE(old.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
  old.close();
  write(config, "4\r\n");
  EXPECT_EQ(SpeedSetting(program, config).loadFactor(), 4);
}

TEST_F(SpeedSettingFiles, NeitherFolderWritableIsReportedAndWritesNothing) {
  const QString nowhere = unwritableFolder();
  SpeedSetting setting(nowhere, nowhere + QStringLiteral("/config"));
  EXPECT_FALSE(setting.saveFactor(2));
  EXPECT_EQ(setting.loadFactor(), 1);
}

namespace fs = std::filesystem;

fs::path pathOf(const QString& path) { return QFile::encodeName(path).toStdString(); }

// Everything under a folder as it lies there, links not followed and FIFOs not opened: each entry's kind,
// a link's target and a regular file's contents.
std::string tree(const QString& folder) {
  std::ostringstream description;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(pathOf(folder))) {
    description << entry.path().string() << ": ";
    const fs::file_status status = entry.symlink_status();
    switch (status.type()) {
      case fs::file_type::symlink: description << "link to " << fs::read_symlink(entry.path()).string(); break;
      case fs::file_type::regular: description << "file " << std::ifstream(entry.path()).rdbuf(); break;
      case fs::file_type::directory: description << "folder"; break;
      case fs::file_type::fifo: description << "fifo"; break;
      case fs::file_type::character: description << "character device"; break;
      default: description << "other"; break;
    }
    description << '\n';
  }
  return description.str();
}

// A character device to link to: a null device of the test's own where one can be made (as root), so that
// a fault cannot harm the system's; the system's /dev/null otherwise, which no other user can replace.
QString deviceNode(const QString& folder) {
  const QString own = QDir(folder).filePath(QStringLiteral("null"));
  if (mknod(QFile::encodeName(own).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0) return own;
  return QStringLiteral("/dev/null");
}

void writeFile(const QString& path, const QByteArray& contents) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
  file.write(contents);
}

// Puts something at HD.spd's place in the program's folder; `elsewhere` is a folder for what it links to.
using Arrangement = std::function<void(const QString& place, const QString& elsewhere)>;

struct PlaceCase {
  const char* name;
  Arrangement arrange;
  double factorBefore;  // what load() finds before anything is saved
  bool settingFits;     // a regular file or nothing: the setting is written there
};

class WhatLiesAtTheSettingsPlace : public SpeedSettingFiles, public ::testing::WithParamInterface<PlaceCase> {};

// Whatever lies at HD.spd's place, the saved factor is read back. Anything but a regular file stays
// exactly as it was, and so does what a link there points to: the setting goes to the configuration
// folder instead.
TEST_P(WhatLiesAtTheSettingsPlace, IsWrittenOnlyWhenItIsARegularFileOrNothing) {
  const QString elsewhere = root.filePath(QStringLiteral("elsewhere"));
  ASSERT_TRUE(QDir().mkpath(program));
  ASSERT_TRUE(QDir().mkpath(elsewhere));
  GetParam().arrange(QDir(program).filePath(QStringLiteral("HD.spd")), elsewhere);
  if (HasFatalFailure() || IsSkipped()) return;
  const std::string programBefore = tree(program);
  const std::string elsewhereBefore = tree(elsewhere);
  SpeedSetting setting(program, config);
  EXPECT_EQ(setting.loadFactor(), GetParam().factorBefore);

  ASSERT_TRUE(setting.saveFactor(2.5));
  EXPECT_EQ(setting.loadFactor(), 2.5);
  EXPECT_EQ(tree(elsewhere), elsewhereBefore);
  if (GetParam().settingFits) {
    EXPECT_EQ(read(program), QByteArray("2.5\r\n"));
    EXPECT_FALSE(QDir(config).exists());
  } else {
    EXPECT_EQ(tree(program), programBefore);
    EXPECT_EQ(read(config), QByteArray("2.5\r\n"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    HdSpd, WhatLiesAtTheSettingsPlace,
    ::testing::Values(
        PlaceCase{"nothing", [](const QString&, const QString&) {}, 1, true},
        PlaceCase{"regularFile", [](const QString& place, const QString&) { writeFile(place, "7\r\n"); }, 7,
                  true},
        PlaceCase{"linkToAFile",
                  [](const QString& place, const QString& elsewhere) {
                    const QString target = QDir(elsewhere).filePath(QStringLiteral("notes.txt"));
                    writeFile(target, "4\r\n");
                    ASSERT_TRUE(QFile::link(target, place));
                  },
                  1, false},
        PlaceCase{"linkToADeviceNode",
                  [](const QString& place, const QString& elsewhere) {
                    ASSERT_TRUE(QFile::link(deviceNode(elsewhere), place));
                  },
                  1, false},
        PlaceCase{"deviceNode",
                  [](const QString& place, const QString&) {
                    if (mknod(QFile::encodeName(place).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
                      GTEST_SKIP() << "only root can make a device node";
                  },
                  1, false},
        PlaceCase{"fifo",
                  [](const QString& place, const QString&) {
                    ASSERT_EQ(mkfifo(QFile::encodeName(place).constData(), 0666), 0);
                  },
                  1, false},
        PlaceCase{"linkToAFifo",
                  [](const QString& place, const QString& elsewhere) {
                    const QString target = QDir(elsewhere).filePath(QStringLiteral("fifo"));
                    ASSERT_EQ(mkfifo(QFile::encodeName(target).constData(), 0666), 0);
                    ASSERT_TRUE(QFile::link(target, place));
                  },
                  1, false},
        PlaceCase{"folder",
                  [](const QString& place, const QString&) {
                    ASSERT_TRUE(QDir().mkpath(place));
                    writeFile(QDir(place).filePath(QStringLiteral("inside")), "3\r\n");
                  },
                  1, false},
        PlaceCase{"linkToAFolder",
                  [](const QString& place, const QString& elsewhere) { ASSERT_TRUE(QFile::link(elsewhere, place)); },
                  1, false},
        PlaceCase{"danglingLink",
                  [](const QString& place, const QString& elsewhere) {
                    ASSERT_TRUE(QFile::link(QDir(elsewhere).filePath(QStringLiteral("missing.spd")), place));
                  },
                  1, false}),
    [](const auto& info) { return std::string(info.param.name); });

enum class Newer { BesideTheProgram, InTheConfigurationFolder };

struct RivalCase {
  const char* name;
  QByteArray older;
  QByteArray newer;
  bool newerUnreadable;  // the newer file cannot be opened
  Newer where;
  double factor;
};

class NewerFileWithoutASetting : public SpeedSettingFiles, public ::testing::WithParamInterface<RivalCase> {};

// Of two files, the newer wins only when it holds a setting: one that cannot be read, or holds no number,
// never hides a good one (and the good one is therefore what the dialog starts from and keeps).
TEST_P(NewerFileWithoutASetting, NeverHidesAReadableSetting) {
  const RivalCase& c = GetParam();
  const test::UnreadableFiles unreadableFiles;
  const bool newerInConfig = c.where == Newer::InTheConfigurationFolder;
  const QString olderFile = QDir(newerInConfig ? program : config).filePath(QStringLiteral("HD.spd"));
  const QString newerFile = QDir(newerInConfig ? config : program).filePath(QStringLiteral("HD.spd"));
  write(newerInConfig ? program : config, c.older);
  write(newerInConfig ? config : program, c.newer);
  fs::last_write_time(pathOf(olderFile), fs::file_time_type::clock::now() - std::chrono::hours(1));
  if (c.newerUnreadable) {
    ASSERT_TRUE(test::UnreadableFiles::make(newerFile));
  }
  EXPECT_EQ(SpeedSetting(program, config).loadFactor(), c.factor);
}

INSTANTIATE_TEST_SUITE_P(
    HdSpd, NewerFileWithoutASetting,
    ::testing::Values(
        RivalCase{"unreadableBesideTheProgram", "4\r\n", "2.5\r\n", true, Newer::BesideTheProgram, 4},
        RivalCase{"unreadableInTheConfigurationFolder", "4\r\n", "2.5\r\n", true, Newer::InTheConfigurationFolder, 4},
        RivalCase{"emptyBesideTheProgram", "4\r\n", "", false, Newer::BesideTheProgram, 4},
        RivalCase{"zeroBesideTheProgram", "4\r\n", "0\r\n", false, Newer::BesideTheProgram, 4},
        RivalCase{"negativeBesideTheProgram", "4\r\n", "-2\r\n", false, Newer::BesideTheProgram, 4},
        RivalCase{"notANumberInTheConfigurationFolder", "4\r\n", "fast\r\n", false,
                  Newer::InTheConfigurationFolder, 4},
        RivalCase{"infinityInTheConfigurationFolder", "4\r\n", "inf\r\n", false, Newer::InTheConfigurationFolder,
                  4},
        RivalCase{"readableNewerStillWins", "4\r\n", "2.5\r\n", false, Newer::BesideTheProgram, 2.5},
        RivalCase{"neitherHoldsASetting", "0\r\n", "abc", false, Newer::BesideTheProgram, 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gas
