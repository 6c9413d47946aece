#include "fonts.h"

#include <QFontDatabase>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace gas {

namespace {

const std::array<std::pair<QString, QString>, 5>& substitutions() {
  static const std::array<std::pair<QString, QString>, 5> table{{
      {kMeiryo, QStringLiteral("Noto Sans CJK JP")},
      {kMsGothic, QStringLiteral("Noto Sans Mono CJK JP")},
      {kTimesNewRoman, QStringLiteral("Liberation Serif")},
      {kCourierNew, QStringLiteral("Liberation Mono")},
      {kArialNarrow, QStringLiteral("Liberation Sans Narrow")},
  }};
  return table;
}

}  // namespace

QString substitutedFamily(const QString& face) {
  for (const auto& [named, installed] : substitutions()) {
    if (named == face) return installed;
  }
  return face;
}

void installFontSubstitutions() {
  for (const auto& [named, installed] : substitutions()) QFont::insertSubstitution(named, installed);
}

int pixelSizeAt96Dpi(double points) {
  constexpr double kPixelsPerPoint = 96.0 / 72.0;
  return std::max(1, static_cast<int>(std::lround(points * kPixelsPerPoint)));
}

QFont makeFont(const QString& face, double points, bool bold, bool italic) {
  QFont font(substitutedFamily(face));
  font.setPixelSize(pixelSizeAt96Dpi(points));
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

}  // namespace gas
