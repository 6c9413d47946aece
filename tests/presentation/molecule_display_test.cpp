#include "presentation/molecule_display.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>
#include <set>
#include <string>

#include "engine/piston.h"

namespace gas {
namespace {

// ---------------------------------------------------------------------------------------------------------
// Pixel centres

struct CentreCase {
  const char* name;
  Program program;
  double x, y;
  double LY;
  int piston_px;
  QPoint expected;
};

// Halves of a pixel: x / pix_scale = 0.5, 1.5, 2.5 and 3.5 land on 0, 2, 2 and 4.
constexpr double kHalf = 0.5 / 16, kOneAndHalf = 1.5 / 16, kTwoAndHalf = 2.5 / 16, kThreeAndHalf = 3.5 / 16;

TEST(MoleculePixelCentre, FollowsEachProgramsFormulaWithTiesToEven) {
  const CentreCase cases[] = {
      {"Lunsett corner", Program::Lunsett, 0, 0, 0, 0, {7, 7}},
      {"Lunsett whole units", Program::Lunsett, 3, 2, 0, 0, {55, 39}},
      {"Lunsett tie down to even", Program::Lunsett, kHalf, kTwoAndHalf, 0, 0, {7, 9}},
      {"Lunsett tie up to even", Program::Lunsett, kOneAndHalf, kThreeAndHalf, 0, 0, {9, 11}},
      {"Lunsett not a tie", Program::Lunsett, 0.6 / 16, 0.4 / 16, 0, 0, {8, 7}},
      // Corvale rounds after adding the offset, so its ties fall the other way from Lunsett's.
      {"Corvale corner", Program::Corvale, 0, 0, 0, 0, {7, 8}},
      {"Corvale whole units", Program::Corvale, 3, 2, 0, 0, {55, 40}},
      {"Corvale tie", Program::Corvale, kHalf, kHalf, 0, 0, {8, 8}},
      {"Corvale other tie", Program::Corvale, kOneAndHalf, kOneAndHalf, 0, 0, {8, 10}},
      // Brisken measures y up from the floor, under the piston.
      {"Brisken at the piston", Program::Brisken, 0, 31.5, 31.5, 0, {7, 8}},
      {"Brisken on the floor", Program::Brisken, 2, 0, 31.5, 0, {39, 512}},
      {"Brisken piston lowered", Program::Brisken, 2, 0, 20, 184, {39, 512}},
      {"Brisken tie", Program::Brisken, kTwoAndHalf, 20 - kTwoAndHalf, 20, 37, {9, 47}},
      {"Brisken other tie", Program::Brisken, kOneAndHalf, 20 - kOneAndHalf, 20, 37, {9, 47}},
  };
  for (const CentreCase& c : cases) {
    GasState gas(variant(c.program));
    gas.N = 1;
    gas.x[1] = c.x;
    gas.y[1] = c.y;
    gas.LY = c.LY;
    EXPECT_EQ(moleculePixelCentre(c.program, gas, 1, c.piston_px), c.expected) << c.name;
  }
}

// ---------------------------------------------------------------------------------------------------------
// Hit test

class HitTest : public ::testing::TestWithParam<Program> {
 protected:
  HitTest() : v(variant(GetParam())), gas(v) {
    configureBox(gas, v, v.box.width, v.box.height);
    if (v.hasDividingWall) gas.LX = 2 * gas.LXW;
  }
  int piston_px() const { return v.box.height - pistonBoxHeightPx(gas, v, v.box.height); }
  int click(QPoint at, int pistonPx) const { return hitMolecule(v.program, gas, v.r, at.x(), at.y(), pistonPx); }

  const ProgramVariant& v;
  GasState gas;
};

// Molecules on a lattice with every kind of fractional offset, including ones that round to even.
void placeLattice(GasState& gas) {
  const double fractions[] = {0, kHalf, kOneAndHalf, 0.3, 0.77, kTwoAndHalf, 0.5};
  gas.N = 0;
  for (int row = 0; row < 6; ++row) {
    for (int col = 0; col < 7; ++col) {
      ++gas.N;
      gas.x[gas.N] = 0.5 + 3 * col + fractions[(row + col) % 7];
      gas.y[gas.N] = 0.5 + 3 * row + fractions[(row + 2 * col) % 7];
    }
  }
}

// Brisken's piston changes where the gas is drawn; the others ignore it.
TEST_P(HitTest, AClickOnADrawnCentreSelectsThatMolecule) {
  placeLattice(gas);
  for (const double pistonShare : {1.0, 0.6}) {
    gas.LY = pistonShare * gas.LY0;
    for (int k = 1; k <= gas.N; ++k) {
      const QPoint at = moleculePixelCentre(v.program, gas, k, piston_px());
      EXPECT_EQ(click(at, piston_px()), k) << "molecule " << k << ", piston at " << pistonShare;
    }
  }
}

TEST_P(HitTest, EmptySpaceAndWallsSelectNothing) {
  placeLattice(gas);
  const QPoint centre = moleculePixelCentre(v.program, gas, 1, piston_px());
  const QPoint misses[] = {
      {0, 0},                               // the corner of the box
      {v.box.width - 1, v.box.height / 2},  // the right edge
      {centre.x() + 10, centre.y()},        // just outside a molecule's hit disc
      {centre.x() + 24, centre.y() + 24},   // between molecules
  };
  for (const QPoint& at : misses) EXPECT_EQ(click(at, piston_px()), 0) << at.x() << ", " << at.y();
}

TEST_P(HitTest, TheFirstHitInIndexOrderWins) {
  gas.N = 3;
  for (int k = 1; k <= 3; ++k) {
    gas.x[k] = 10 + 0.1 * (3 - k);
    gas.y[k] = 10;
  }
  EXPECT_EQ(click(moleculePixelCentre(v.program, gas, 3, piston_px()), piston_px()), 1);
}

INSTANTIATE_TEST_SUITE_P(AllPrograms, HitTest,
                         ::testing::Values(Program::Lunsett, Program::Corvale, Program::Brisken),
                         [](const auto& info) { return std::string(variant(info.param).name); });

TEST(HitMolecule, TheHitDiscHasTheRadiusItIsGiven) {
  GasState gas(variant(Program::Lunsett));
  gas.N = 1;
  gas.x[1] = 5;
  gas.y[1] = 5;
  // Lunsett's click (X, Y) lies at ((X - 8) / 16, (Y - 8) / 16).
  const double centreX = 8 + 16 * 5.0, centreY = 8 + 16 * 5.0;
  const struct {
    double r;
    double dx;  // pixels from the hit centre
    int expected;
  } cases[] = {{0.49, 0, 1},    {0.49, 16 * 0.48, 1}, {0.49, -16 * 0.48, 1}, {0.49, 16 * 0.5, 0},
               {0.49, -16 * 0.5, 0}, {0.5, 7.9, 1},   {0.5, 8, 0}};  // a click exactly on the rim misses
  for (const auto& c : cases) {
    EXPECT_EQ(hitMolecule(Program::Lunsett, gas, c.r, centreX + c.dx, centreY, 0), c.expected) << c.r << " " << c.dx;
    EXPECT_EQ(hitMolecule(Program::Lunsett, gas, c.r, centreX, centreY + c.dx, 0), c.expected) << c.r << " " << c.dx;
  }
}

TEST(HitMolecule, LunsettsDrawnCentreIsOnePixelOffTheHitCentreAndStillHits) {
  GasState gas(variant(Program::Lunsett));
  gas.N = 1;
  gas.x[1] = 5;
  gas.y[1] = 5;
  const QPoint drawn = moleculePixelCentre(Program::Lunsett, gas, 1, 0);
  EXPECT_EQ(drawn, QPoint(87, 87));
  // The drawn centre converts to (4.9375, 4.9375), 0.088 from the molecule.
  EXPECT_EQ(hitMolecule(Program::Lunsett, gas, 0.49, drawn.x(), drawn.y(), 0), 1);
  EXPECT_EQ(hitMolecule(Program::Lunsett, gas, 0.08, drawn.x(), drawn.y(), 0), 0);
}

TEST(HitMolecule, BriskenReadsTheClickAgainstThePistonOfTheLastRedraw) {
  GasState gas(variant(Program::Brisken));
  gas.N = 1;
  gas.LY = 20;
  gas.x[1] = 4;
  gas.y[1] = 10;
  const int pistonPx = 150;
  const QPoint drawn = moleculePixelCentre(Program::Brisken, gas, 1, pistonPx);
  EXPECT_EQ(hitMolecule(Program::Brisken, gas, 0.49, drawn.x(), drawn.y(), pistonPx), 1);
  EXPECT_EQ(hitMolecule(Program::Brisken, gas, 0.49, drawn.x(), drawn.y(), pistonPx - 16), 0);
}

// ---------------------------------------------------------------------------------------------------------
// Drawing on the molecule box

const QColor kGrey{96, 96, 96};
const QColor kCyan{0, 255, 255};
const QColor kMagenta{255, 0, 255};
const QColor kBlack{0, 0, 0};

QRgb rgb(const QColor& c) { return c.rgb(); }

// A molecule box of the program's size with picB's design-time look.
class MoleculeBox : public ::testing::Test {
 protected:
  void open(Program program, const QColor& back = kGrey) {
    v = &variant(program);
    gas = GasState(*v);
    configureBox(gas, *v, v->box.width, v->box.height);
    picB.place(0, 0, v->box.width + 4, v->box.height + 4);
    picB.setBackColor(back);
    picB.setForeColor(kCyan);
    picB.Cls();
    state = MoleculeDisplayState{};
    state.col_back = back;
  }
  // Molecules 1..n five diameters apart, shifted by `step` diameters in x.
  void place(int n, double step = 0) {
    gas.N = n;
    for (int k = 1; k <= n; ++k) {
      gas.x[k] = 1.5 + kSpacing * ((k - 1) % kColumns) + step;
      gas.y[k] = 1.5 + kSpacing * ((k - 1) / kColumns);
    }
  }
  static constexpr double kSpacing = 5;
  static constexpr int kColumns = 8;
  QRgb pixel(QPoint at) const { return picB.image().pixel(at); }
  QPoint centre(int k) const { return moleculePixelCentre(v->program, gas, k, state.piston_px); }
  // The colours found in the 16 x 16 cell around molecule k's drawn centre.
  std::set<QRgb> coloursAround(int k) const {
    std::set<QRgb> found;
    const QPoint c = centre(k);
    for (int y = c.y() - r_pix; y < c.y() + r_pix; ++y) {
      for (int x = c.x() - r_pix; x < c.x() + r_pix; ++x) found.insert(pixel({x, y}));
    }
    return found;
  }
  bool anywhere(const QColor& colour) const {
    const QImage& image = picB.image();
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (image.pixel(x, y) == rgb(colour)) return true;
      }
    }
    return false;
  }
  // twoPass stands for Lunsett's two-pass mode and for Corvale's AutoRedraw; Brisken has one mode.
  void redraw(bool twoPass = true, bool demonstration = false) {
    switch (v->program) {
      case Program::Lunsett: showMoleculesLunsett(picB, gas, state, twoPass, demonstration, {}); break;
      case Program::Corvale: showMoleculesCorvale(picB, gas, state, twoPass); break;
      case Program::Brisken: showMoleculesBrisken(picB, gas, state, demonstration); break;
    }
  }

  const ProgramVariant* v = nullptr;
  GasState gas;
  PictureBox picB;
  MoleculeDisplayState state;
};

TEST_F(MoleculeBox, TheSelectedMoleculeShowsItsProgramsColours) {
  const struct {
    Program program;
    bool twoPass;
    QColor fill, outline;
  } cases[] = {
      {Program::Lunsett, true, {255, 128, 0}, {255, 255, 0}},
      {Program::Lunsett, false, {255, 128, 0}, {255, 255, 0}},
      {Program::Corvale, true, {255, 160, 0}, {255, 160, 0}},
      {Program::Corvale, false, {255, 160, 0}, {255, 160, 0}},
      {Program::Brisken, true, {255, 192, 0}, {255, 192, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(variant(c.program).name) + (c.twoPass ? " two-pass" : " one-pass"));
    open(c.program, c.program == Program::Brisken ? kBlack : kGrey);
    place(5);
    state.sel_mol = 3;
    redraw(c.twoPass);
    EXPECT_EQ(pixel(centre(3)), rgb(c.fill));
    EXPECT_TRUE(coloursAround(3).contains(rgb(c.outline)));
    EXPECT_EQ(pixel(centre(2)), rgb(kCyan));
    EXPECT_FALSE(coloursAround(2).contains(rgb(c.fill)));
    EXPECT_FALSE(coloursAround(2).contains(rgb(c.outline)));
  }
}

TEST_F(MoleculeBox, ASelectionAboveTheMoleculeCountHighlightsNothing) {
  for (const Program program : {Program::Lunsett, Program::Corvale, Program::Brisken}) {
    SCOPED_TRACE(std::string(variant(program).name));
    open(program);
    place(5);
    state.sel_mol = 6;
    redraw();
    for (const QColor& highlight : {QColor(255, 128, 0), QColor(255, 255, 0), QColor(255, 160, 0), QColor(255, 192, 0)}) {
      EXPECT_FALSE(anywhere(highlight)) << highlight.name().toStdString();
    }
  }
}

TEST_F(MoleculeBox, MagentaOnlyInTheOnePassDemonstrationRuns) {
  const struct {
    Program program;
    bool twoPass, demonstration;
    QColor expected;
  } cases[] = {
      {Program::Lunsett, false, true, kMagenta}, {Program::Lunsett, false, false, kCyan},
      {Program::Lunsett, true, true, kCyan},     {Program::Brisken, true, true, kMagenta},
      {Program::Brisken, true, false, kCyan},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(variant(c.program).name) + (c.twoPass ? " two-pass" : " one-pass") +
                 (c.demonstration ? " demonstration" : ""));
    open(c.program);
    place(4);
    state.sel_mol = 2;
    redraw(c.twoPass, c.demonstration);
    EXPECT_EQ(pixel(centre(1)), rgb(c.expected));
    EXPECT_EQ(pixel(centre(4)), rgb(c.expected));
    EXPECT_NE(pixel(centre(2)), rgb(c.expected));
  }
}

// Erasing draws the very circles of the previous redraw in the background colour, so after a move the
// box looks exactly as if the molecules had been drawn only where they are now.
TEST_F(MoleculeBox, ErasingLeavesOnlyTheCurrentPicture) {
  const struct {
    Program program;
    bool twoPass;
  } cases[] = {{Program::Lunsett, true}, {Program::Lunsett, false}, {Program::Corvale, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(variant(c.program).name) + (c.twoPass ? " two-pass" : " one-pass"));
    open(c.program);
    place(12, 0.3);
    state.sel_mol = 5;
    state.no_erase = true;
    redraw(c.twoPass);
    place(12, 0.8);
    redraw(c.twoPass);
    const QImage moved = picB.image().copy();

    open(c.program);
    place(12, 0.8);
    state.sel_mol = 5;
    state.no_erase = true;
    redraw(c.twoPass);
    EXPECT_TRUE(moved == picB.image());
  }
}

// After a placement the stored circles belong to molecules already wiped: the first redraw must leave
// whatever stands there, and the next one erases exactly the circles the first one drew.
TEST_F(MoleculeBox, LunsettsFirstRedrawAfterAPlacementErasesNothing) {
  for (const bool twoPass : {true, false}) {
    SCOPED_TRACE(twoPass ? "two-pass" : "one-pass");
    const auto placeAndDraw = [&](double step, bool freshPlacement) {
      place(6, step);
      state.no_erase = freshPlacement;
      redraw(twoPass);
    };
    open(Program::Lunsett);
    placeAndDraw(0, true);  // stands in for a picture that the stored circles no longer match
    placeAndDraw(1.2, true);
    EXPECT_FALSE(state.no_erase);
    place(6, 0);
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(pixel(centre(k)), rgb(kCyan)) << "molecule " << k << " was erased";
    placeAndDraw(2.4, false);
    const QImage afterErasing = picB.image().copy();

    open(Program::Lunsett);
    placeAndDraw(0, true);
    placeAndDraw(2.4, true);
    EXPECT_TRUE(afterErasing == picB.image());
  }
}

TEST_F(MoleculeBox, CorvalesFirstRedrawErasesNothingAtTheCorner) {
  open(Program::Corvale);
  picB.setFillStyle(PictureBox::FillStyle::Solid);
  picB.setFillColor(kMagenta);
  picB.Circle(0, 0, r_pix, kMagenta);
  place(3);
  redraw(false);
  EXPECT_EQ(pixel({1, 1}), rgb(kMagenta));
}

TEST_F(MoleculeBox, CorvalesAutoRedrawClearsTheBoxFirst) {
  open(Program::Corvale);
  picB.Box(400, 300, 410, 310, kMagenta, true);
  place(3);
  redraw(true);
  EXPECT_FALSE(anywhere(kMagenta));
  EXPECT_EQ(pixel(centre(3)), rgb(kCyan));
}

TEST_F(MoleculeBox, LunsettsStandingWallIsRedrawnBeforeTheMolecules) {
  open(Program::Lunsett);
  place(1);
  const QPoint c = centre(1);
  int wallDrawings = 0;
  const QColor wallColour{240, 240, 240};
  const auto drawWall = [&] {
    ++wallDrawings;
    picB.Line(c.x(), 0, c.x(), v->box.height - 1, wallColour);
  };
  showMoleculesLunsett(picB, gas, state, true, false, drawWall);
  EXPECT_EQ(wallDrawings, 1);
  EXPECT_EQ(pixel(c), rgb(kCyan));
  EXPECT_EQ(pixel({c.x(), c.y() + 3 * r_pix}), rgb(wallColour));
}

// Brisken repaints the gas region below the piston and paints the piston face only when the piston has
// come down since the last redraw.
TEST_F(MoleculeBox, BriskenRepaintsTheGasRegionAndTheFaceOfADescendingPiston) {
  const struct {
    const char* name;
    int previous, current;
    bool face;
  } cases[] = {{"compression", 80, 100, true}, {"expansion", 100, 80, false}, {"at rest", 90, 90, false}};
  const QRgb face = QApplication::palette().color(QPalette::Button).rgb();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    open(Program::Brisken, kBlack);
    picB.Box(0, 0, v->box.width, v->box.height, kGrey, true);
    gas.N = 0;
    state.piston_px_prev = c.previous;
    state.piston_px = c.current;
    redraw();
    EXPECT_EQ(state.piston_px_prev, c.current);
    for (const int x : {0, v->box.width / 2, v->box.width - 1}) {
      EXPECT_EQ(pixel({x, c.current}), rgb(kBlack));
      EXPECT_EQ(pixel({x, v->box.height - 1}), rgb(kBlack));
      EXPECT_EQ(pixel({x, c.current - 1}), c.face ? face : rgb(kGrey));
      EXPECT_EQ(pixel({x, c.current - 2}), c.face ? face : rgb(kGrey));
      EXPECT_EQ(pixel({x, c.current - 3}), rgb(kGrey));
    }
  }
}

TEST_F(MoleculeBox, BriskenDrawsTheGasUnderThePiston) {
  open(Program::Brisken, kBlack);
  gas.LY = 0.5 * gas.LY0;
  state.piston_px = v->box.height - pistonBoxHeightPx(gas, *v, v->box.height);
  gas.N = 2;
  gas.x[1] = 3;
  gas.y[1] = gas.LY;  // touching the piston
  gas.x[2] = 6;
  gas.y[2] = 0;  // on the floor
  redraw();
  EXPECT_EQ(pixel({centre(1).x(), state.piston_px}), rgb(kCyan));
  EXPECT_EQ(pixel({centre(1).x(), state.piston_px - 3}), rgb(kBlack));
  EXPECT_EQ(pixel({centre(2).x(), v->box.height - 1}), rgb(kCyan));
}

}  // namespace
}  // namespace gas
