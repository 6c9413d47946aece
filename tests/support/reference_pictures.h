#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QString>
#include <cstdlib>

// Pictures of the windows in fixed states of seeded runs, kept in tests/reference_pictures as the windows
// looked when they were made. A window that draws one pixel differently fails, and leaves the picture it drew
// beside the test executable to compare by eye. With GAS_WRITE_REFERENCE_PICTURES=1 the pictures drawn
// replace the kept ones instead (after a deliberate change of what a window shows).
namespace gas::testing {

// The seed of every run that a reference picture shows.
inline constexpr std::uint64_t kReferencePictureSeed = 20261213;

inline ::testing::AssertionResult matchesReferencePicture(const QImage& drawn, const QString& name) {
  const QString file = QDir(QStringLiteral(REFERENCE_PICTURE_DIR)).filePath(name + QStringLiteral(".png"));
  const QImage picture = drawn.convertToFormat(QImage::Format_RGB32);
  if (qEnvironmentVariableIntValue("GAS_WRITE_REFERENCE_PICTURES") == 1) {
    if (!picture.save(file)) return ::testing::AssertionFailure() << "could not write " << file.toStdString();
    return ::testing::AssertionSuccess();
  }
  const QImage kept = QImage(file).convertToFormat(QImage::Format_RGB32);
  if (kept.isNull()) return ::testing::AssertionFailure() << "no reference picture " << file.toStdString();
  const QString drawnFile = QDir(QStringLiteral(SCREENSHOT_DIR)).filePath(name + QStringLiteral("_drawn.png"));
  if (kept.size() != picture.size()) {
    picture.save(drawnFile);
    return ::testing::AssertionFailure() << name.toStdString() << ": drawn " << picture.width() << "x"
                                         << picture.height() << ", kept " << kept.width() << "x" << kept.height();
  }
  int differing = 0;
  QPoint first(-1, -1);
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (picture.pixel(x, y) == kept.pixel(x, y)) continue;
      if (differing++ == 0) first = QPoint(x, y);
    }
  }
  if (differing == 0) return ::testing::AssertionSuccess();
  picture.save(drawnFile);
  return ::testing::AssertionFailure() << name.toStdString() << ": " << differing << " pixels differ, the first at ("
                                       << first.x() << ", " << first.y() << "); drawn: " << drawnFile.toStdString();
}

}  // namespace gas::testing
