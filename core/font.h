#pragma once

#include <optional>
#include <string>

namespace gas {

// The faces the programs name; each front end draws them in faces of its platform that stand in for them.
inline constexpr const char* kMeiryo = "メイリオ";
inline constexpr const char* kMsGothic = "ＭＳ ゴシック";
inline constexpr const char* kTimesNewRoman = "Times New Roman";
inline constexpr const char* kCourierNew = "Courier New";
inline constexpr const char* kArialNarrow = "Arial Narrow";

// A font as the programs name it: a face, a size in points as on a 96 dpi screen, bold and italic.
struct Font {
  std::string face = kMeiryo;
  double points = 9.75;
  bool bold = false;
  bool italic = false;

  friend bool operator==(const Font&, const Font&) = default;
};

// Point sizes are meant as on a 96 dpi screen: 14.25 pt is 19 pixels whatever the screen reports.
int pixelSizeAt96Dpi(double points);

// A font's text cell in pixels: from the cell's top down to the baseline, and the whole height.
struct TextCell {
  double ascent;
  double height;
};

// The text cell of a face as the original face has it, in pixels of the font's size. The CJK stand-ins set
// their glyphs in other cells than Meiryo and MS Gothic, and the panels' typography (a Gothic comma lowered
// among Meiryo text) counts on the original cells. None for faces whose stand-ins share the original's
// metrics.
std::optional<TextCell> originalTextCell(const Font& font);

}  // namespace gas
