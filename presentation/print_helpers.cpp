#include "presentation/print_helpers.h"

#include "presentation/fonts.h"

namespace gas {

namespace {

const QChar kFullwidthComma(0xFF0C);

// Meiryo's fullwidth comma sits too high beside its letters; the Gothic one, lowered a little, does not.
constexpr double kCommaDrop = 0.15;
constexpr double kSymbolScale = 1.2;
constexpr double kSubscriptScale = 0.85;
constexpr double kSubscriptDrop = 0.2;

// Prints in another face at the surface's size and style, then gives the surface its face back.
void PrintInFace(PictureBox& s, double& x, double y, const QString& text, const QString& face) {
  const QString saved = s.FontName();
  s.setFontName(face);
  PrintAt(s, x, y, text);
  s.setFontName(saved);
}

}  // namespace

void PrintAt(PictureBox& s, double& x, double y, const QString& text) {
  s.setCurrentX(x);
  s.setCurrentY(y);
  s.Print(text);
  x = s.CurrentX();
}

void PrintText(PictureBox& s, double& x, double y, const QString& text) {
  if (s.FontName() != kMeiryo) {
    PrintAt(s, x, y, text);
    return;
  }
  QStringView rest(text);
  while (!rest.isEmpty()) {
    const qsizetype comma = rest.indexOf(kFullwidthComma);
    if (comma < 0) {
      PrintAt(s, x, y, rest.toString());
      return;
    }
    PrintAt(s, x, y, rest.first(comma).toString());
    const double capitalHeight = s.TextHeight(QStringLiteral("A"));
    PrintGothic(s, x, y + kCommaDrop * capitalHeight, QString(kFullwidthComma));
    rest = rest.sliced(comma + 1);
  }
}

void PrintLine(PictureBox& s, double y, const QString& text) {
  double x = 0;
  PrintText(s, x, y, text);
}

void PrintSymbol(PictureBox& s, double& x, double y, const QString& text) {
  const QString savedName = s.FontName();
  const double savedSize = s.FontSize();
  const bool savedItalic = s.FontItalic();
  const bool savedBold = s.FontBold();
  s.setFontName(kTimesNewRoman);
  s.setFontSize(savedSize * kSymbolScale);
  s.setFontItalic(true);
  s.setFontBold(true);
  PrintAt(s, x, y, text);
  s.setFontName(savedName);
  s.setFontSize(savedSize);
  s.setFontItalic(savedItalic);
  s.setFontBold(savedBold);
}

void PrintSubscript(PictureBox& s, double& x, double y, const QString& text) {
  const double savedSize = s.FontSize();
  s.setFontSize(savedSize * kSubscriptScale);
  const double lowered = y + kSubscriptDrop * s.TextHeight(QStringLiteral("A"));
  // Letters (anything sorting outside "0".."9" by character code) are variable names; the rest are digits.
  if (text > QStringLiteral("9") || text < QStringLiteral("0")) {
    PrintSymbol(s, x, lowered, text);
  } else {
    PrintCourier(s, x, lowered, text);
  }
  s.setFontSize(savedSize);
}

void PrintCourier(PictureBox& s, double& x, double y, const QString& text) { PrintInFace(s, x, y, text, kCourierNew); }

void PrintGothic(PictureBox& s, double& x, double y, const QString& text) { PrintInFace(s, x, y, text, kMsGothic); }

}  // namespace gas
