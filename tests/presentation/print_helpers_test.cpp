/*
 * Checks the print helpers by printing with each one on a text panel and comparing its pixels and
 * its advanced x with a reference made by the surface's own Print alone. TextPanel gives every
 * print a fresh, identical 420 by 120 white panel. printPieces is the reference printer: it chains
 * plain prints along one line. capitalHeight supplies the unit in which subscripts and commas are
 * lowered. The suites check that every helper restores the surface font, that each helper draws in
 * its own face, size and drop, and that PrintText lowers the fullwidth comma only in Meiryo.
 */
#include "core/print_helpers.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "presentation/picture_box_widget.h"
#include "presentation/qt_text.h"
#include "tests/presentation/surface_probe.h"

namespace gas {
namespace {

using Printer = std::function<void(PictureBox&, double&, double, std::string_view)>;

// Holds the four font properties that a helper may change. The defaulted == lets one expectation
// check that all four came back.
struct FontState {
  std::string name;
  double size;
  bool bold;
  bool italic;
  bool operator==(const FontState&) const = default;
};

// The two starting fonts differ in name, size, bold and italic, so a helper that restores only
// some of these fails for at least one of them.
const FontState kPanelFont{kMeiryo, 14.25, true, false};
const FontState kNarrowItalic{kArialNarrow, 9.75, false, true};
const QColor kPaper(255, 255, 255);
constexpr Colour kInk{0, 0, 0};
// The fullwidth comma is what PrintText cuts Meiryo text at. The halfwidth comma in "5, 10" is
// printed as it stands.
const std::string kComma = "，";

// These are user-scale units of the panel, not pixels.
constexpr double kStartX = 1.5;
constexpr double kLineY = 2.0;

FontState fontOf(const PictureBox& s) { return {s.FontName(), s.FontSize(), s.FontBold(), s.FontItalic()}; }

void applyFont(PictureBox& s, const FontState& f) {
  s.setFontName(f.name);
  s.setFontSize(f.size);
  s.setFontBold(f.bold);
  s.setFontItalic(f.italic);
}

// A text panel as the programs set one up: lines of text at y = 0, 1, 2, ... in its user scale.
class TextPanel {
 public:
  // Cls comes after Scale and the colours so the panel is filled with paper white and its text
  // position is reset. The font is applied after Cls, so every panel built from the same FontState
  // starts in the same state.
  explicit TextPanel(const FontState& font) : widget_(nullptr, PictureBox::Border::None) {
    widget_.place({0, 0, 420, 120});
    PictureBox& s = box();
    // This maps 420 pixels to 30.5 units across and 120 pixels to 6.3 units down, which is about
    // 19.05 pixels per unit vertically at a device pixel ratio of 1.
    s.Scale(-0.5, -0.8, 30, 5.5);
    s.setBackColor(coreColour(kPaper));
    s.setForeColor(kInk);
    s.Cls();
    applyFont(s, font);
  }
  PictureBox& box() { return widget_.box(); }
  const QImage& image() const { return widget_.image(); }

 private:
  PictureBoxWidget widget_;
};

// What one helper must have drawn: the text in this face, size and style, this far below the line.
struct PlainPiece {
  std::string text;
  std::string face;
  double size;
  bool bold;
  bool italic;
  // This is how far below kLineY the piece is printed, in user-scale units. It is 0 for text on
  // the line.
  double drop;
};

// Prints the pieces one after another with nothing but the surface's own Print, and returns the final x.
double printPieces(TextPanel& panel, const std::vector<PlainPiece>& pieces) {
  // Each piece starts at the CurrentX that the previous Print left. The reference line therefore
  // advances exactly as one line printed piece by piece would.
  PictureBox& s = panel.box();
  double x = kStartX;
  for (const PlainPiece& p : pieces) {
    applyFont(s, {p.face, p.size, p.bold, p.italic});
    s.setCurrentX(x);
    s.setCurrentY(kLineY + p.drop);
    s.Print(p.text);
    x = s.CurrentX();
  }
  return x;
}

double capitalHeight(const FontState& font) {
  // The font is measured on its own panel so the result depends only on the font and the panel's
  // scale. The height is in user units.
  TextPanel probe(font);
  return probe.box().TextHeight("A");
}

// --- Every helper gives the surface its font back --------------------------------------------------------

struct HelperCase {
  const char* name;
  Printer print;
  std::string text;
  friend void PrintTo(const HelperCase& c, std::ostream* os) { *os << c.name; }
};

// PrintLine takes no x. This adapter ignores x so PrintLine fits the Printer signature of the
// other helpers.
void PrintLineAtX(PictureBox& s, double&, double y, std::string_view text) { PrintLine(s, y, text); }

class EveryHelper : public ::testing::TestWithParam<HelperCase> {};

TEST_P(EveryHelper, LeavesFontNameSizeBoldAndItalicAsTheyWere) {
  // The check is run from both starting fonts, because restoring a fixed font would pass for only
  // one of them.
  for (const FontState& start : {kPanelFont, kNarrowItalic}) {
    TextPanel panel(start);
    double x = kStartX;
    GetParam().print(panel.box(), x, kLineY, GetParam().text);
    EXPECT_EQ(fontOf(panel.box()), start) << "starting from " << start.name;
  }
}

INSTANTIATE_TEST_SUITE_P(PrintHelpers, EveryHelper,
                         ::testing::Values(HelperCase{"PrintAt", PrintAt, "速度分布"},
                                           HelperCase{"PrintText", PrintText, "壁を壊すと，左へ，"},
                                           HelperCase{"PrintLine", PrintLineAtX, "押すと，"},
                                           HelperCase{"PrintSymbol", PrintSymbol, "V"},
                                           HelperCase{"PrintSubscriptLetter", PrintSubscript, "x"},
                                           HelperCase{"PrintSubscriptDigit", PrintSubscript, "2"},
                                           HelperCase{"PrintCourier", PrintCourier, "150"},
                                           HelperCase{"PrintGothic", PrintGothic, " ，"}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Each helper draws its text in its own face, size and place -----------------------------------------

struct FaceCase {
  const char* name;
  Printer print;
  std::string text;
  // A nullopt face means the text uses the panel's face, Meiryo here.
  std::optional<std::string> face;  // none: the surface's own
  double sizeFactor;
  // A symbol is drawn both bold and italic. A non-symbol keeps the panel's bold setting.
  bool symbol;            // bold italic
  double dropInCapitals;  // of the height of "A" at 0.85 times the size
  friend void PrintTo(const FaceCase& c, std::ostream* os) { *os << c.name; }
};

constexpr double kSubscriptSize = 0.85;
constexpr double kSubscriptDrop = 0.2;

class HelperFace : public ::testing::TestWithParam<FaceCase> {};

TEST_P(HelperFace, DrawsAndAdvancesLikeTheTextInItsFaceSizeAndPlace) {
  const FaceCase& c = GetParam();
  TextPanel panel(kPanelFont);
  double x = kStartX;
  c.print(panel.box(), x, kLineY, c.text);

  TextPanel expected(kPanelFont);
  // The drop is always measured on bold Meiryo at 0.85 times the panel size, whatever the case's
  // face. For example, 14.25 × 0.85 = 12.1125 points. A case with dropInCapitals 0 gets a drop of
  // 0.
  const double drop = c.dropInCapitals * capitalHeight({kMeiryo, kPanelFont.size * kSubscriptSize, true, false});
  const double expectedX =
      printPieces(expected, {{c.text, c.face.value_or(kPanelFont.name), kPanelFont.size * c.sizeFactor,
                              c.symbol || kPanelFont.bold, c.symbol, drop}});
  // x must match exactly, not just approximately, because the helper is expected to advance by the
  // same Print widths that the reference uses.
  EXPECT_DOUBLE_EQ(x, expectedX);
  EXPECT_TRUE(panel.image() == expected.image());

  if (c.dropInCapitals > 0) {
    // The lowering shows in the picture: the ink starts lower than the same text printed on the line.
    TextPanel onTheLine(kPanelFont);
    printPieces(onTheLine, {{c.text, c.face.value_or(kPanelFont.name), kPanelFont.size * c.sizeFactor,
                             c.symbol || kPanelFont.bold, c.symbol, 0.0}});
    // Converts the drop from user units to device pixels: innerHeight / ScaleHeight gives logical
    // pixels per unit, and the device pixel ratio scales that to the image.
    const double dropInPixels =
        drop * panel.box().innerHeight() / panel.box().ScaleHeight() * panel.image().devicePixelRatio();
    const auto lowered = surface_probe::firstInkedRow(panel.image(), kPaper);
    const auto level = surface_probe::firstInkedRow(onTheLine.image(), kPaper);
    ASSERT_TRUE(lowered && level);
    // One pixel of tolerance allows for rounding the drop to whole rows.
    EXPECT_NEAR(*lowered - *level, dropInPixels, 1.0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    PrintHelpers, HelperFace,
    ::testing::Values(
        FaceCase{"PrintAtInTheSurfaceFont", PrintAt, "速度分布", std::nullopt, 1.0, false, 0.0},
        FaceCase{"PrintCourier", PrintCourier, "150", kCourierNew, 1.0, false, 0.0},
        FaceCase{"PrintGothic", PrintGothic, " ，", kMsGothic, 1.0, false, 0.0},
        FaceCase{"PrintSymbol", PrintSymbol, "V", kTimesNewRoman, 1.2, true, 0.0},
        // A letter, or anything else sorting after "9" by character code, is a symbol at 1.2 x 0.85 the size.
        FaceCase{"SubscriptLetter", PrintSubscript, "x", kTimesNewRoman, 1.02, true, kSubscriptDrop},
        FaceCase{"SubscriptCapital", PrintSubscript, "X", kTimesNewRoman, 1.02, true, kSubscriptDrop},
        FaceCase{"SubscriptColonSortsAfterNine", PrintSubscript, ":", kTimesNewRoman, 1.02, true,
                 kSubscriptDrop},
        // Strings from "0" to "9" are set in Courier New at 0.85 the size.
        FaceCase{"SubscriptDigit", PrintSubscript, "2", kCourierNew, kSubscriptSize, false,
                 kSubscriptDrop},
        FaceCase{"SubscriptTenSortsBeforeNine", PrintSubscript, "10", kCourierNew, kSubscriptSize,
                 false, kSubscriptDrop}),
    [](const auto& info) { return std::string(info.param.name); });

// --- The fullwidth comma in Meiryo -------------------------------------------------------------------------

struct CommaCase {
  const char* name;
  std::string text;
  std::vector<std::string> pieces;  // the text cut at its commas, commas included
  friend void PrintTo(const CommaCase& c, std::ostream* os) { *os << c.name; }
};

class MeiryoCommas : public ::testing::TestWithParam<CommaCase> {};

TEST_P(MeiryoCommas, AreLoweredGothicCommasBetweenMeiryoPieces) {
  const CommaCase& c = GetParam();
  TextPanel panel(kPanelFont);
  double x = kStartX;
  PrintText(panel.box(), x, kLineY, c.text);

  // Commas drop by 0.15 of the capital height of the full-size panel font. This differs from
  // subscripts, which use 0.85 of the size.
  const double drop = 0.15 * capitalHeight(kPanelFont);
  std::vector<PlainPiece> pieces;
  for (const std::string& piece : c.pieces) {
    // Each comma is expected in MS Gothic and lowered, and every other piece in Meiryo on the
    // line, all with the panel's size and style.
    if (piece == kComma) {
      pieces.push_back({piece, kMsGothic, kPanelFont.size, kPanelFont.bold, kPanelFont.italic, drop});
    } else {
      pieces.push_back({piece, kMeiryo, kPanelFont.size, kPanelFont.bold, kPanelFont.italic, 0.0});
    }
  }
  TextPanel expected(kPanelFont);
  EXPECT_DOUBLE_EQ(x, printPieces(expected, pieces));
  EXPECT_TRUE(panel.image() == expected.image());
}

TEST_P(MeiryoCommas, StayOnTheLineInAnyOtherFace) {
  // None of these names gets the comma treatment, even ones close to the Meiryo name. The whole
  // text is expected as one plain piece.
  for (const std::string face : {kMsGothic, "Meiryo", "メイリオ "}) {
    const FontState font{face, kPanelFont.size, true, false};
    TextPanel panel(font);
    double x = kStartX;
    PrintText(panel.box(), x, kLineY, GetParam().text);
    TextPanel expected(font);
    EXPECT_DOUBLE_EQ(x, printPieces(expected, {{GetParam().text, face, font.size, true, false, 0.0}}));
    EXPECT_TRUE(panel.image() == expected.image()) << face;
  }
}

INSTANTIATE_TEST_SUITE_P(
    PrintText, MeiryoCommas,
    ::testing::Values(CommaCase{"LetterCommaLetterComma",
                                "あ，い，",
                                {"あ", kComma, "い", kComma}},
                      CommaCase{"TwoCommas", "，，", {kComma, kComma}},
                      CommaCase{"CommaInsideALine",
                                "自由膨張が始まると，このパネルに",
                                {"自由膨張が始まると", kComma, "このパネルに"}},
                      CommaCase{"HalfwidthCommaStays", "5, 10", {"5, 10"}},
                      CommaCase{"Empty", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// How many device pixels lower PrintText inks a lone comma on a Meiryo line than `reference` does.
int commaDropAgainst(const Printer& reference) {
  // The comma is printed by PrintText and by the reference on separate fresh panels, so each first
  // inked row belongs to the comma alone.
  TextPanel ruled(kPanelFont);
  double x = kStartX;
  PrintText(ruled.box(), x, kLineY, kComma);
  TextPanel compared(kPanelFont);
  x = kStartX;
  reference(compared.box(), x, kLineY, kComma);
  const auto ruledTop = surface_probe::firstInkedRow(ruled.image(), kPaper);
  const auto comparedTop = surface_probe::firstInkedRow(compared.image(), kPaper);
  EXPECT_TRUE(ruledTop && comparedTop);
  // value_or(0) lets the function still return a number after a failed expectation, so the
  // caller's comparison runs without dereferencing an empty row.
  return ruledTop.value_or(0) - comparedTop.value_or(0);
}

TEST(PrintText, LowersTheGothicCommaByAboutASixthOfACapital) {
  TextPanel panel(kPanelFont);
  // These are device pixels per user unit, so they can be compared with the device rows that
  // commaDropAgainst returns.
  const double pixelsPerUnit = panel.box().innerHeight() / panel.box().ScaleHeight() * panel.image().devicePixelRatio();
  EXPECT_NEAR(commaDropAgainst(PrintGothic), 0.15 * capitalHeight(kPanelFont) * pixelsPerUnit, 1.0);
}

// The rule exists because the Gothic cell is shorter than Meiryo's: lowered, the Gothic comma comes to rest
// where a comma of the Meiryo line itself would sit.
TEST(PrintText, TheLoweredGothicCommaSitsLikeACommaOfTheMeiryoLine) {
  TextPanel panel(kPanelFont);
  // The tolerance is one logical pixel expressed in device pixels.
  EXPECT_NEAR(commaDropAgainst(PrintAt), 0, panel.image().devicePixelRatio());
}

TEST(PrintText, EmptyTextLeavesXAndThePictureAlone) {
  for (const FontState& font : {kPanelFont, kNarrowItalic}) {
    TextPanel panel(font);
    double x = kStartX;
    PrintText(panel.box(), x, kLineY, "");
    EXPECT_EQ(x, kStartX);
    // No pixel may differ from the paper colour, so even an empty draw that changed the picture
    // would fail.
    EXPECT_EQ(surface_probe::inkedPixels(panel.image(), kPaper), 0);
  }
}

TEST(PrintLine, StartsAtTheLeftEdgeWhereverTheTextPositionWas) {
  const std::string text = "速度反転ボタンを押すと，";
  TextPanel panel(kPanelFont);
  // The text position is moved off the left edge first, so the test shows that PrintLine restarts
  // at x = 0 instead of continuing from CurrentX.
  panel.box().setCurrentX(12);
  PrintLine(panel.box(), kLineY, text);
  TextPanel expected(kPanelFont);
  double x = 0;
  PrintText(expected.box(), x, kLineY, text);
  EXPECT_TRUE(panel.image() == expected.image());
  // The surface's CurrentX is compared because PrintLine reports its advance only through the
  // surface, not through an x argument.
  EXPECT_DOUBLE_EQ(panel.box().CurrentX(), expected.box().CurrentX());
}

}  // namespace
}  // namespace gas
