#include "presentation/speed_setting.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <utility>

namespace gas {

namespace {

const QString kFileName = QStringLiteral("HD.spd");
constexpr double kNoSetting = 1.0;
// The file holds one short number; a larger file is read no further than this.
constexpr qint64 kMostBytesRead = 4096;
// Editors on some systems start a text file with a byte-order mark.
constexpr char16_t kByteOrderMark = u'\uFEFF';

QString settingsPath(const QString& folder) { return QDir(folder).filePath(kFileName); }

// Written through a temporary file in the same folder, so that the old setting stays until the new one
// is complete.
bool writeAtomically(const QString& folder, const QByteArray& contents) {
  if (folder.isEmpty()) return false;
  QSaveFile file(settingsPath(folder));
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(contents);
  return file.commit();
}

}  // namespace

SpeedSetting::SpeedSetting()
    : SpeedSetting(QCoreApplication::applicationDirPath(),
                   QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)) {}

SpeedSetting::SpeedSetting(QString programFolder, QString configFolder)
    : programFolder_(std::move(programFolder)), configFolder_(std::move(configFolder)) {}

double SpeedSetting::load() const {
  // The program's folder wins, unless the configuration folder holds a newer setting: when the program's
  // folder cannot be written, the user's changes go there, and an old file beside the program must not
  // hide them.
  QString chosen;
  QDateTime chosenTime;
  for (const QString& folder : {programFolder_, configFolder_}) {
    if (folder.isEmpty()) continue;
    const QFileInfo info(settingsPath(folder));
    if (!info.isFile()) continue;
    const QDateTime written = info.lastModified();
    if (chosen.isEmpty() || written > chosenTime) {
      chosen = info.filePath();
      chosenTime = written;
    }
  }
  QFile file(chosen);
  if (chosen.isEmpty() || !file.open(QIODevice::ReadOnly)) return kNoSetting;
  return parse(QString::fromUtf8(file.read(kMostBytesRead)));
}

bool SpeedSetting::save(double factor) const {
  const QByteArray line = QString::number(factor, 'g', QLocale::FloatingPointShortest).toLatin1() + "\r\n";
  if (writeAtomically(programFolder_, line)) return true;
  return !configFolder_.isEmpty() && QDir().mkpath(configFolder_) && writeAtomically(configFolder_, line);
}

double SpeedSetting::parse(const QString& contents) {
  const std::optional<double> number = leadingNumber(contents);
  if (!number || !std::isfinite(*number) || *number <= 0) return kNoSetting;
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
