#pragma once

#include <QFont>
#include <QString>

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

}  // namespace gas
