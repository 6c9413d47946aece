#include "presentation/speed_setting.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "core/speed_factor.h"
#include "presentation/installation.h"

namespace gas {

namespace {

const QString kFileName = QStringLiteral("HD.spd");
constexpr double kNoSetting = 1.0;
// The file holds one short number; a larger file is read no further than this.
constexpr qint64 kMostBytesRead = 4096;

QString settingsPath(const QString& folder) { return QDir(folder).filePath(kFileName); }

// What lies at a path, the link itself when it is a link; none when it cannot be told.
std::filesystem::file_type entryType(const QString& path) {
  std::error_code error;
  return std::filesystem::symlink_status(QFile::encodeName(path).toStdString(), error).type();
}

// Writing through a link would rewrite whatever it points at (a device node among others), and the rename
// that completes an atomic write would replace a device, a FIFO or a link: only a regular file of the
// setting's own, or nothing yet, may be written.
bool mayBeWritten(const QString& path) {
  const std::filesystem::file_type type = entryType(path);
  return type == std::filesystem::file_type::regular || type == std::filesystem::file_type::not_found;
}

// Written through a temporary file in the same folder, so that the old setting stays until the new one
// is complete.
bool writeAtomically(const QString& folder, const QByteArray& contents) {
  if (folder.isEmpty()) return false;
  const QString path = settingsPath(folder);
  if (!mayBeWritten(path)) return false;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(contents);
  return file.commit();
}

struct StoredSetting {
  std::string text;
  QDateTime written;
};

// The setting in a folder: nothing when HD.spd there is not a regular file (reading a FIFO would wait for
// a writer), cannot be read, or holds no setting.
std::optional<StoredSetting> readSetting(const QString& folder) {
  if (folder.isEmpty()) return std::nullopt;
  const QString path = settingsPath(folder);
  if (entryType(path) != std::filesystem::file_type::regular) return std::nullopt;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray contents = file.read(kMostBytesRead);
  std::string text(contents.constData(), static_cast<std::size_t>(contents.size()));
  if (!parseSpeedFactor(text)) return std::nullopt;
  return StoredSetting{std::move(text), file.fileTime(QFileDevice::FileModificationTime)};
}

}  // namespace

SpeedSetting::SpeedSetting()
    : SpeedSetting(ofProgramIn(QCoreApplication::applicationDirPath(),
                               QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))) {}

SpeedSetting::SpeedSetting(QString programFolder, QString configFolder)
    : programFolder_(std::move(programFolder)), configFolder_(std::move(configFolder)) {}

SpeedSetting SpeedSetting::ofProgramIn(QString programFolder, QString configFolder) {
  const bool installed = installedDocumentFolder(programFolder).has_value();
  SpeedSetting setting(std::move(programFolder), std::move(configFolder));
  setting.writesBesideProgram_ = !installed;
  return setting;
}

std::optional<std::string> SpeedSetting::load() const {
  // The program's folder wins, unless the configuration folder holds a newer setting: when the program's
  // folder cannot be written, the user's changes go there, and an old file beside the program must not
  // hide them.
  const std::optional<StoredSetting> beside = readSetting(programFolder_);
  const std::optional<StoredSetting> config = readSetting(configFolder_);
  if (config && (!beside || config->written > beside->written)) return config->text;
  if (beside) return beside->text;
  return std::nullopt;
}

bool SpeedSetting::save(std::string_view text) {
  const QByteArray line(text.data(), static_cast<qsizetype>(text.size()));
  if (writesBesideProgram_ && writeAtomically(programFolder_, line)) return true;
  return !configFolder_.isEmpty() && QDir().mkpath(configFolder_) && writeAtomically(configFolder_, line);
}

double SpeedSetting::loadFactor() const {
  const std::optional<std::string> stored = load();
  return stored ? parseSpeedFactor(*stored).value_or(kNoSetting) : kNoSetting;
}

bool SpeedSetting::saveFactor(double factor) { return save(speedFactorText(factor)); }

}  // namespace gas
