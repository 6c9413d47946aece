#include "presentation/speed_setting.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "presentation/installation.h"

namespace gas {

namespace {

const QString kFileName = QStringLiteral("HD.spd");
constexpr double kNoSetting = 1.0;
// The file holds one short number; a larger file is read no further than this.
constexpr qint64 kMostBytesRead = 4096;
// Editors on some systems start a text file with a byte-order mark.
constexpr char16_t kByteOrderMark = u'\uFEFF';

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
  double factor;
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
  const std::optional<double> factor = SpeedSetting::parse(QString::fromUtf8(file.read(kMostBytesRead)));
  if (!factor) return std::nullopt;
  return StoredSetting{*factor, file.fileTime(QFileDevice::FileModificationTime)};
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

double SpeedSetting::load() const {
  // The program's folder wins, unless the configuration folder holds a newer setting: when the program's
  // folder cannot be written, the user's changes go there, and an old file beside the program must not
  // hide them.
  const std::optional<StoredSetting> beside = readSetting(programFolder_);
  const std::optional<StoredSetting> config = readSetting(configFolder_);
  if (config && (!beside || config->written > beside->written)) return config->factor;
  return beside ? beside->factor : kNoSetting;
}

bool SpeedSetting::save(double factor) const {
  const QByteArray line = QString::number(factor, 'g', QLocale::FloatingPointShortest).toLatin1() + "\r\n";
  if (writesBesideProgram_ && writeAtomically(programFolder_, line)) return true;
  return !configFolder_.isEmpty() && QDir().mkpath(configFolder_) && writeAtomically(configFolder_, line);
}

std::optional<double> SpeedSetting::parse(const QString& contents) {
  const std::optional<double> number = leadingNumber(contents);
  if (!number || !std::isfinite(*number) || *number <= 0) return std::nullopt;
  return std::clamp(*number, kLowest, kHighest);
}

std::optional<double> SpeedSetting::leadingNumber(QStringView text) {
  qsizetype start = 0;
  while (start < text.size() && (text[start].isSpace() || text[start] == kByteOrderMark)) ++start;
  if (start < text.size() && text[start] == u'+') ++start;
  std::string digits;
  for (qsizetype i = start; i < text.size() && text[i].unicode() < 0x80 && !text[i].isSpace(); ++i) {
    digits += static_cast<char>(text[i].unicode());
  }
  double value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end == digits.data()) return std::nullopt;
  return value;
}

}  // namespace gas
