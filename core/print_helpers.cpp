/*
 * Lays text pieces one after another on a picture box: PrintAt sets the text position, prints, and
 * hands back the new CurrentX, and every other helper goes through it, changing the font only for
 * its own piece. PrintText splits Meiryo text at each fullwidth comma so the comma prints lower in
 * the Gothic face; PrintSubscript shrinks the size, lowers the piece and picks its face from the
 * text.
 */
#include "core/print_helpers.h"

namespace gas {

namespace {

constexpr std::string_view kFullwidthComma = "，";

// Meiryo's fullwidth comma sits too high beside its letters; the Gothic one, lowered a little, does not.
constexpr double kCommaDrop = 0.15;
constexpr double kSymbolScale = 1.2;
constexpr double kSubscriptScale = 0.85;
constexpr double kSubscriptDrop = 0.2;

// Prints in another font, then gives the surface its font back.
void PrintInFont(PictureBox& s, double& x, double y, std::string_view text, const Font& font) {
  // Saved and put back around PrintAt, so a caller keeps its font even when the piece used
  // another.
  const Font saved = s.font();
  s.setFont(font);
  PrintAt(s, x, y, text);
  s.setFont(saved);
}

void PrintInFace(PictureBox& s, double& x, double y, std::string_view text, const char* face) {
  Font font = s.font();
  font.face = face;
  PrintInFont(s, x, y, text, font);
}

}  // namespace

void PrintAt(PictureBox& s, double& x, double y, std::string_view text) {
  s.setCurrentX(x);
  s.setCurrentY(y);
  s.Print(text);
  x = s.CurrentX();
}

void PrintText(PictureBox& s, double& x, double y, std::string_view text) {
  if (s.FontName() != kMeiryo) {
    PrintAt(s, x, y, text);
    return;
  }
  std::string_view rest = text;
  while (!rest.empty()) {
    const std::size_t comma = rest.find(kFullwidthComma);
    if (comma == std::string_view::npos) {
      PrintAt(s, x, y, rest);
      return;
    }
    PrintAt(s, x, y, rest.substr(0, comma));
    // Measured in the current Meiryo font, before PrintGothic switches faces; the comma drops 0.15
    // of this height.
    const double capitalHeight = s.TextHeight("A");
    PrintGothic(s, x, y + kCommaDrop * capitalHeight, kFullwidthComma);
    // Skips every UTF-8 byte of the comma, so the search resumes after the whole character.
    rest.remove_prefix(comma + kFullwidthComma.size());
  }
}

void PrintLine(PictureBox& s, double y, std::string_view text) {
  double x = 0;
  PrintText(s, x, y, text);
}

void PrintSymbol(PictureBox& s, double& x, double y, std::string_view text) {
  // The size comes from the current font, so inside PrintSubscript a symbol is 0.85 × 1.2 of the
  // caller's size.
  const Font symbol{kTimesNewRoman, s.FontSize() * kSymbolScale, true, true};
  PrintInFont(s, x, y, text, symbol);
}

void PrintSubscript(PictureBox& s, double& x, double y, std::string_view text) {
  const double savedSize = s.FontSize();
  s.setFontSize(savedSize * kSubscriptScale);
  const double lowered = y + kSubscriptDrop * s.TextHeight("A");
  // Letters (anything sorting outside "0".."9" by character code) are variable names; the rest are digits.
  if (text > std::string_view("9") || text < std::string_view("0")) {
    PrintSymbol(s, x, lowered, text);
  } else {
    PrintCourier(s, x, lowered, text);
  }
  s.setFontSize(savedSize);
}

void PrintCourier(PictureBox& s, double& x, double y, std::string_view text) { PrintInFace(s, x, y, text, kCourierNew); }

void PrintGothic(PictureBox& s, double& x, double y, std::string_view text) { PrintInFace(s, x, y, text, kMsGothic); }

}  // namespace gas
