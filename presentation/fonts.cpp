#include "presentation/fonts.h"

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

// Meiryo: ascent 2171 and descent 901 of 2048 units; MS Gothic: ascent 220 and descent 36 of 256.
constexpr TextCell kMeiryoCell{2171.0 / 2048, (2171.0 + 901) / 2048};
constexpr TextCell kMsGothicCell{220.0 / 256, (220.0 + 36) / 256};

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

std::optional<TextCell> originalTextCell(const QString& face) {
  if (face == kMeiryo) return kMeiryoCell;
  if (face == kMsGothic) return kMsGothicCell;
  return std::nullopt;
}

}  // namespace gas
