#pragma once

#include <QFont>
#include <QString>
#include <optional>

namespace gas {

// The faces the programs name, and the installed faces that stand in for them.
inline const QString kMeiryo = QStringLiteral("メイリオ");
inline const QString kMsGothic = QStringLiteral("ＭＳ ゴシック");
inline const QString kTimesNewRoman = QStringLiteral("Times New Roman");
inline const QString kCourierNew = QStringLiteral("Courier New");
inline const QString kArialNarrow = QStringLiteral("Arial Narrow");

// The installed family drawn for a face the programs name; other names pass through unchanged.
QString substitutedFamily(const QString& face);

// Registers the substitutions with Qt once at start-up, so that any widget font naming a face draws in
// its stand-in.
void installFontSubstitutions();

// Point sizes are meant as on a 96 dpi screen: 14.25 pt is 19 pixels whatever the screen reports.
int pixelSizeAt96Dpi(double points);

QFont makeFont(const QString& face, double points, bool bold = false, bool italic = false);

// The text cell of a named face as the original face has it, in ems: from the cell's top down to the
// baseline, and the whole height. The CJK stand-ins set their glyphs in other cells than Meiryo and
// MS Gothic, and the panels' typography (a Gothic comma lowered among Meiryo text) counts on the original
// cells. None for faces whose stand-ins already share the original's metrics.
struct TextCell {
  double ascent;
  double height;
};
std::optional<TextCell> originalTextCell(const QString& face);

}  // namespace gas
