/*
 * Maps five font faces the programs name to families that are installed, and can register that
 * mapping with Qt so that any widget font naming one of those faces uses the installed family.
 * makeFont builds fonts through the same mapping and sizes them in pixels.
 */
#include "presentation/fonts.h"

#include <QFontDatabase>
#include <algorithm>
#include <array>
#include <utility>

namespace gas {

namespace {

// Built on the first call, as a function-local static, and then shared by the lookup and by the
// registration, so the two always agree.
const std::array<std::pair<QString, QString>, 5>& substitutions() {
  static const std::array<std::pair<QString, QString>, 5> table{{
      {QString::fromUtf8(kMeiryo), QStringLiteral("Noto Sans CJK JP")},
      {QString::fromUtf8(kMsGothic), QStringLiteral("Noto Sans Mono CJK JP")},
      {QString::fromUtf8(kTimesNewRoman), QStringLiteral("Liberation Serif")},
      {QString::fromUtf8(kCourierNew), QStringLiteral("Liberation Mono")},
      {QString::fromUtf8(kArialNarrow), QStringLiteral("Liberation Sans Narrow")},
  }};
  return table;
}

}  // namespace

QString substitutedFamily(const QString& face) {
  // A linear search over the five pairs, where the first match wins; a face with no match is
  // returned unchanged.
  for (const auto& [named, installed] : substitutions()) {
    if (named == face) return installed;
  }
  return face;
}

void installFontSubstitutions() {
  for (const auto& [named, installed] : substitutions()) QFont::insertSubstitution(named, installed);
}

QFont makeFont(const QString& face, double points, bool bold, bool italic) {
  QFont font(substitutedFamily(face));
  // A pixel size, rather than a point size, keeps the font's size the same whatever the screen's
  // resolution.
  font.setPixelSize(pixelSizeAt96Dpi(points));
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

}  // namespace gas
