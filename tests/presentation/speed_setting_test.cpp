#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <optional>

#include "presentation/speed_setting.h"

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
  EXPECT_DOUBLE_EQ(SpeedSetting(program, config).load(), GetParam().factor);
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
  const SpeedSetting setting(program, config);
  const struct {
    double factor;
    QByteArray line;
  } cases[] = {{1, "1\r\n"}, {0.33, "0.33\r\n"}, {3.16, "3.16\r\n"}, {0.1, "0.1\r\n"}, {10, "10\r\n"},
               {1.0 / 3, "0.3333333333333333\r\n"}};
  QDir().mkpath(program);
  for (const auto& c : cases) {
    ASSERT_TRUE(setting.save(c.factor));
    EXPECT_EQ(read(program), c.line);
    EXPECT_EQ(setting.load(), c.factor);
  }
  // Written through a temporary file that is renamed into place: nothing else is left behind.
  EXPECT_EQ(QDir(program).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("HD.spd")});
  EXPECT_FALSE(QDir(config).exists());
}

TEST_F(SpeedSettingFiles, UnwritableProgramFolderFallsBackToTheConfigurationFolder) {
  const SpeedSetting setting(unwritableFolder(), config);
  ASSERT_TRUE(setting.save(2.51));
  EXPECT_EQ(read(config), QByteArray("2.51\r\n"));
  EXPECT_EQ(setting.load(), 2.51);
  EXPECT_EQ(QDir(config).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("HD.spd")});
}

TEST_F(SpeedSettingFiles, SettingInTheProgramFolderWinsOverTheConfigurationFolder) {
  write(config, "4\r\n");
  EXPECT_EQ(SpeedSetting(program, config).load(), 4);
  write(program, "2.5\r\n");
  EXPECT_EQ(SpeedSetting(program, config).load(), 2.5);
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
  EXPECT_EQ(SpeedSetting(program, config).load(), 4);
}

TEST_F(SpeedSettingFiles, NeitherFolderWritableIsReportedAndWritesNothing) {
  const QString nowhere = unwritableFolder();
  const SpeedSetting setting(nowhere, nowhere + QStringLiteral("/config"));
  EXPECT_FALSE(setting.save(2));
  EXPECT_EQ(setting.load(), 1);
}

}  // namespace
}  // namespace gas
