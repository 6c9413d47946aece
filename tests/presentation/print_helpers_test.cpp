#include "presentation/print_helpers.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <vector>

#include "presentation/fonts.h"
#include "tests/presentation/surface_probe.h"

namespace gas {
namespace {

using Printer = std::function<void(PictureBox&, double&, double, const QString&)>;

struct FontState {
  QString name;
  double size;
  bool bold;
  bool italic;
  bool operator==(const FontState&) const = default;
};

const FontState kPanelFont{kMeiryo, 14.25, true, false};
const FontState kNarrowItalic{kArialNarrow, 9.75, false, true};
const QColor kPaper(255, 255, 255);
const QColor kInk(0, 0, 0);
const QString kComma = QStringLiteral("，");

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
class TextPanel : public PictureBox {
 public:
  explicit TextPanel(const FontState& font) : PictureBox(nullptr, Border::None) {
    place(0, 0, 420, 120);
    Scale(-0.5, -0.8, 30, 5.5);
    setBackColor(kPaper);
    setForeColor(kInk);
    Cls();
    applyFont(*this, font);
  }
};

// What one helper must have drawn: the text in this face, size and style, this far below the line.
struct PlainPiece {
  QString text;
  QString face;
  double size;
  bool bold;
  bool italic;
  double drop;
};

// Prints the pieces one after another with nothing but the surface's own Print, and returns the final x.
double printPieces(PictureBox& s, const std::vector<PlainPiece>& pieces) {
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
  TextPanel probe(font);
  return probe.TextHeight(QStringLiteral("A"));
}

// --- Every helper gives the surface its font back --------------------------------------------------------

struct HelperCase {
  const char* name;
  Printer print;
  QString text;
  friend void PrintTo(const HelperCase& c, std::ostream* os) { *os << c.name; }
};

void PrintLineAtX(PictureBox& s, double&, double y, const QString& text) { PrintLine(s, y, text); }

class EveryHelper : public ::testing::TestWithParam<HelperCase> {};

TEST_P(EveryHelper, LeavesFontNameSizeBoldAndItalicAsTheyWere) {
  for (const FontState& start : {kPanelFont, kNarrowItalic}) {
    TextPanel panel(start);
    double x = kStartX;
    GetParam().print(panel, x, kLineY, GetParam().text);
    EXPECT_EQ(fontOf(panel), start) << "starting from " << start.name.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(PrintHelpers, EveryHelper,
                         ::testing::Values(HelperCase{"PrintAt", PrintAt, QStringLiteral("速度分布")},
                                           HelperCase{"PrintText", PrintText, QStringLiteral("壁を壊すと，左へ，")},
                                           HelperCase{"PrintLine", PrintLineAtX, QStringLiteral("押すと，")},
                                           HelperCase{"PrintSymbol", PrintSymbol, QStringLiteral("V")},
                                           HelperCase{"PrintSubscriptLetter", PrintSubscript, QStringLiteral("x")},
                                           HelperCase{"PrintSubscriptDigit", PrintSubscript, QStringLiteral("2")},
                                           HelperCase{"PrintCourier", PrintCourier, QStringLiteral("150")},
                                           HelperCase{"PrintGothic", PrintGothic, QStringLiteral(" ，")}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Each helper draws its text in its own face, size and place -----------------------------------------

struct FaceCase {
  const char* name;
  Printer print;
  QString text;
  std::optional<QString> face;  // none: the surface's own
  double sizeFactor;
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
  c.print(panel, x, kLineY, c.text);

  TextPanel expected(kPanelFont);
  const double drop = c.dropInCapitals * capitalHeight({kMeiryo, kPanelFont.size * kSubscriptSize, true, false});
  const double expectedX =
      printPieces(expected, {{c.text, c.face.value_or(kPanelFont.name), kPanelFont.size * c.sizeFactor,
                              c.symbol || kPanelFont.bold, c.symbol, drop}});
  EXPECT_DOUBLE_EQ(x, expectedX);
  EXPECT_TRUE(panel.image() == expected.image());

  if (c.dropInCapitals > 0) {
    // The lowering shows in the picture: the ink starts lower than the same text printed on the line.
    TextPanel onTheLine(kPanelFont);
    printPieces(onTheLine, {{c.text, c.face.value_or(kPanelFont.name), kPanelFont.size * c.sizeFactor,
                             c.symbol || kPanelFont.bold, c.symbol, 0.0}});
    const double dropInPixels = drop * panel.innerHeight() / panel.ScaleHeight() * panel.image().devicePixelRatio();
    const auto lowered = surface_probe::firstInkedRow(panel.image(), kPaper);
    const auto level = surface_probe::firstInkedRow(onTheLine.image(), kPaper);
    ASSERT_TRUE(lowered && level);
    EXPECT_NEAR(*lowered - *level, dropInPixels, 1.0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    PrintHelpers, HelperFace,
    ::testing::Values(
        FaceCase{"PrintAtInTheSurfaceFont", PrintAt, QStringLiteral("速度分布"), std::nullopt, 1.0, false, 0.0},
        FaceCase{"PrintCourier", PrintCourier, QStringLiteral("150"), kCourierNew, 1.0, false, 0.0},
        FaceCase{"PrintGothic", PrintGothic, QStringLiteral(" ，"), kMsGothic, 1.0, false, 0.0},
        FaceCase{"PrintSymbol", PrintSymbol, QStringLiteral("V"), kTimesNewRoman, 1.2, true, 0.0},
        // A letter, or anything else sorting after "9" by character code, is a symbol at 1.2 x 0.85 the size.
        FaceCase{"SubscriptLetter", PrintSubscript, QStringLiteral("x"), kTimesNewRoman, 1.02, true, kSubscriptDrop},
        FaceCase{"SubscriptCapital", PrintSubscript, QStringLiteral("X"), kTimesNewRoman, 1.02, true, kSubscriptDrop},
        FaceCase{"SubscriptColonSortsAfterNine", PrintSubscript, QStringLiteral(":"), kTimesNewRoman, 1.02, true,
                 kSubscriptDrop},
        // Strings from "0" to "9" are set in Courier New at 0.85 the size.
        FaceCase{"SubscriptDigit", PrintSubscript, QStringLiteral("2"), kCourierNew, kSubscriptSize, false,
                 kSubscriptDrop},
        FaceCase{"SubscriptTenSortsBeforeNine", PrintSubscript, QStringLiteral("10"), kCourierNew, kSubscriptSize,
                 false, kSubscriptDrop}),
    [](const auto& info) { return std::string(info.param.name); });

// --- The fullwidth comma in Meiryo -------------------------------------------------------------------------

struct CommaCase {
  const char* name;
  QString text;
  std::vector<QString> pieces;  // the text cut at its commas, commas included
  friend void PrintTo(const CommaCase& c, std::ostream* os) { *os << c.name; }
};

class MeiryoCommas : public ::testing::TestWithParam<CommaCase> {};

TEST_P(MeiryoCommas, AreLoweredGothicCommasBetweenMeiryoPieces) {
  const CommaCase& c = GetParam();
  TextPanel panel(kPanelFont);
  double x = kStartX;
  PrintText(panel, x, kLineY, c.text);

  const double drop = 0.15 * capitalHeight(kPanelFont);
  std::vector<PlainPiece> pieces;
  for (const QString& piece : c.pieces) {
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
  for (const QString& face : {kMsGothic, QStringLiteral("Meiryo"), QStringLiteral("メイリオ ")}) {
    const FontState font{face, kPanelFont.size, true, false};
    TextPanel panel(font);
    double x = kStartX;
    PrintText(panel, x, kLineY, GetParam().text);
    TextPanel expected(font);
    EXPECT_DOUBLE_EQ(x, printPieces(expected, {{GetParam().text, face, font.size, true, false, 0.0}}));
    EXPECT_TRUE(panel.image() == expected.image()) << face.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(
    PrintText, MeiryoCommas,
    ::testing::Values(CommaCase{"LetterCommaLetterComma",
                                QStringLiteral("あ，い，"),
                                {QStringLiteral("あ"), kComma, QStringLiteral("い"), kComma}},
                      CommaCase{"TwoCommas", QStringLiteral("，，"), {kComma, kComma}},
                      CommaCase{"CommaInsideALine",
                                QStringLiteral("自由膨張が始まると，このパネルに"),
                                {QStringLiteral("自由膨張が始まると"), kComma, QStringLiteral("このパネルに")}},
                      CommaCase{"HalfwidthCommaStays", QStringLiteral("5, 10"), {QStringLiteral("5, 10")}},
                      CommaCase{"Empty", QString(), {}}),
    [](const auto& info) { return std::string(info.param.name); });

// How many device pixels lower PrintText inks a lone comma on a Meiryo line than `reference` does.
int commaDropAgainst(const Printer& reference) {
  TextPanel ruled(kPanelFont);
  double x = kStartX;
  PrintText(ruled, x, kLineY, kComma);
  TextPanel compared(kPanelFont);
  x = kStartX;
  reference(compared, x, kLineY, kComma);
  const auto ruledTop = surface_probe::firstInkedRow(ruled.image(), kPaper);
  const auto comparedTop = surface_probe::firstInkedRow(compared.image(), kPaper);
  EXPECT_TRUE(ruledTop && comparedTop);
  return ruledTop.value_or(0) - comparedTop.value_or(0);
}

TEST(PrintText, LowersTheGothicCommaByAboutASixthOfACapital) {
  TextPanel panel(kPanelFont);
  const double pixelsPerUnit = panel.innerHeight() / panel.ScaleHeight() * panel.image().devicePixelRatio();
  EXPECT_NEAR(commaDropAgainst(PrintGothic), 0.15 * capitalHeight(kPanelFont) * pixelsPerUnit, 1.0);
}

// The rule exists because the Gothic cell is shorter than Meiryo's: lowered, the Gothic comma comes to rest
// where a comma of the Meiryo line itself would sit.
TEST(PrintText, TheLoweredGothicCommaSitsLikeACommaOfTheMeiryoLine) {
  TextPanel panel(kPanelFont);
  EXPECT_NEAR(commaDropAgainst(PrintAt), 0, panel.image().devicePixelRatio());
}

TEST(PrintText, EmptyTextLeavesXAndThePictureAlone) {
  for (const FontState& font : {kPanelFont, kNarrowItalic}) {
    TextPanel panel(font);
    double x = kStartX;
    PrintText(panel, x, kLineY, QString());
    EXPECT_EQ(x, kStartX);
    EXPECT_EQ(surface_probe::inkedPixels(panel.image(), kPaper), 0);
  }
}

TEST(PrintLine, StartsAtTheLeftEdgeWhereverTheTextPositionWas) {
  const QString text = QStringLiteral("速度反転ボタンを押すと，");
  TextPanel panel(kPanelFont);
  panel.setCurrentX(12);
  PrintLine(panel, kLineY, text);
  TextPanel expected(kPanelFont);
  double x = 0;
  PrintText(expected, x, kLineY, text);
  EXPECT_TRUE(panel.image() == expected.image());
  EXPECT_DOUBLE_EQ(panel.CurrentX(), expected.CurrentX());
}

}  // namespace
}  // namespace gas
