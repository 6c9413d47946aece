#include "core/histogram_panel.h"

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "adiabatic/brisken_histogram.h"
#include "adiabatic/brisken_layout.h"
#include "engine/gas_state.h"
#include "engine/rounding.h"
#include "engine/velocity_snapshots.h"
#include "equilibrium/corvale_histogram.h"
#include "equilibrium/corvale_layout.h"
#include "core/window_layout.h"
#include "presentation/picture_box_widget.h"
#include "presentation/qt_text.h"
#include "tests/presentation/surface_probe.h"

namespace gas {
namespace {

using State = HistogramPanel::State;
constexpr Distribution kInitial = Distribution::Initial;
constexpr Distribution kCurrent = Distribution::Current;

std::string nameOf(Distribution shown) { return shown == kInitial ? "initial" : "current"; }

constexpr Colour kBoxGrey{96, 96, 96};
constexpr Colour kWhite{255, 255, 255};
constexpr Colour kLeftOver{0, 0, 0};  // what the panels show before a histogram is drawn into them

QRgb rgb(Colour c) { return qRgb(c.r, c.g, c.b); }

// The second curve a program draws after the theoretical one, given whether the volume has changed.
using SecondCurveRule = std::optional<HistogramGaussian> (*)(Distribution, const HistogramFigures&, bool);

// A program's histogram: its look, its panels as its window lays them out (the initial distribution's first),
// its snapshot ring, the speed scale of its starting velocities and its second curve, if any.
struct ProgramHistogram {
  const HistogramLook* look;
  std::vector<ControlRect> panels;
  int snapshotSlots;
  double v0;
  SecondCurveRule secondCurve;
};

ProgramHistogram corvale() { return {&corvale::kHistogram, {corvale::layout::picH}, 20, 1.2, nullptr}; }
ProgramHistogram brisken() {
  return {&brisken::kHistogram, {brisken::layout::picH1, brisken::layout::picH2}, 10, 1.0, &brisken::temperatureCurve};
}

const ComponentBars& corvaleBars() { return std::get<ComponentBars>(corvale::kHistogram.bars); }

struct BinCount {
  int bin;
  int count;
};

// A display longer than any complete one has gone wrong.
constexpr int kCallLimit = 1000;

// A histogram on a program's panels, fed from a gas whose velocities the test sets, with label hooks that
// record when they are called and a second-curve hook that answers as the program does, or as a test says.
class HistogramRig {
 public:
  explicit HistogramRig(const ProgramHistogram& of, bool withHooks = true) : program(of), snapshots(of.snapshotSlots, 1) {
    for (const ControlRect& rect : program.panels) {
      auto box = std::make_unique<PictureBoxWidget>();
      box->place({0, 0, rect.width, rect.height});
      box->box().setBackColor(kLeftOver);
      box->box().Cls();
      boxes_.push_back(std::move(box));
    }
    if (program.secondCurve) {
      secondCurve = [this](Distribution shown, const HistogramFigures& counted) {
        return program.secondCurve(shown, counted, volumeChanged);
      };
    }
    HistogramHooks hooks;
    if (withHooks) {
      hooks.labelLines = [this](Distribution shown) {
        events.push_back("lines " + nameOf(shown));
        return labels;
      };
      hooks.beforeLabels = [this](Distribution shown) { events.push_back("before labels " + nameOf(shown)); };
      hooks.secondCurve = [this](Distribution shown, const HistogramFigures& counted) {
        return secondCurve ? secondCurve(shown, counted) : std::nullopt;
      };
    }
    panel = std::make_unique<HistogramPanel>(*program.look, HistogramPanels{box(kInitial), box(kCurrent)}, kBoxGrey,
                                             hooks);
  }

  double w() const { return program.look->binWidthPerV0 * program.v0; }
  double v0() const { return program.v0; }

  // Molecule k gets (vx[k-1], vy[k-1]); slot 1 holds these velocities, as at loop preparation.
  void setVelocities(const std::vector<double>& vx, const std::vector<double>& vy) {
    gas.N = static_cast<int>(vx.size());
    for (int k = 1; k <= gas.N; ++k) {
      gas.vx[k] = vx[static_cast<std::size_t>(k - 1)];
      gas.vy[k] = vy[static_cast<std::size_t>(k - 1)];
    }
    snapshots.reset(gas);
  }

  // Components at the centres of the bins, as many in each as given.
  std::vector<double> inBins(const std::vector<BinCount>& bins) const {
    std::vector<double> v;
    for (const BinCount& b : bins) v.insert(v.end(), static_cast<std::size_t>(b.count), b.bin * w());
    return v;
  }

  // Snapshots taken into slots 1..n; in the slots listed molecule 1 moves in y only, at the same speed.
  void storeSnapshots(int n, const std::set<int>& molecule1AtRestInX = {}) {
    const Velocity v1{gas.vx[1], gas.vy[1]};
    for (int s = 1; s <= n; ++s) {
      const bool atRest = molecule1AtRestInX.contains(s);
      gas.vx[1] = atRest ? 0 : v1.vx;
      gas.vy[1] = atRest ? std::hypot(v1.vx, v1.vy) : v1.vy;
      snapshots.onRedraw(gas);
    }
    gas.vx[1] = v1.vx;
    gas.vy[1] = v1.vy;
  }

  HistogramInput input() const { return {gas, snapshots, runCounter, program.v0}; }

  void stepOnce(Distribution shown) { panel->step(shown, input()); }

  // Steps while the display is in the state; returns the calls made.
  int stepWhile(State s, Distribution shown) {
    int calls = 0;
    while (panel->state() == s && calls < kCallLimit) {
      stepOnce(shown);
      ++calls;
    }
    return calls;
  }

  int stepUntilIdle(Distribution shown) {
    int calls = 0;
    while (panel->state() != State::Idle && calls < kCallLimit) {
      stepOnce(shown);
      ++calls;
    }
    return calls;
  }

  void stepUntil(State s, Distribution shown) {
    for (int calls = 0; panel->state() != s && calls < kCallLimit; ++calls) stepOnce(shown);
    ASSERT_EQ(panel->state(), s);
  }

  // A whole display of the distribution; returns the calls it took.
  int display(Distribution shown) {
    panel->request();
    return stepUntilIdle(shown);
  }

  // The panel the distribution is drawn in: Corvale has only one.
  PictureBoxWidget& widget(Distribution shown) { return *boxes_[shown == kInitial ? 0 : boxes_.size() - 1]; }
  PictureBox& box(Distribution shown) { return widget(shown).box(); }
  QImage image(Distribution shown) { return widget(shown).image().copy(); }
  QRgb pixel(Distribution shown, int x, int y) { return widget(shown).image().pixel(x, y); }

  const ProgramHistogram program;
  GasState gas;
  VelocitySnapshots snapshots;
  std::int64_t runCounter = 0;
  std::vector<std::string> labels;
  bool volumeChanged = false;
  // The second curve the panel's hook answers with; the program's, unless a test sets its own.
  std::function<std::optional<HistogramGaussian>(Distribution, const HistogramFigures&)> secondCurve;
  std::vector<std::string> events;
  std::unique_ptr<HistogramPanel> panel;

 private:
  std::vector<std::unique_ptr<PictureBoxWidget>> boxes_;
};

// Where two pictures differ: what was drawn in between.
std::vector<QPoint> drawnBetween(const QImage& before, const QImage& after) {
  std::vector<QPoint> drawn;
  for (int y = 0; y < after.height(); ++y) {
    for (int x = 0; x < after.width(); ++x) {
      if (before.pixel(x, y) != after.pixel(x, y)) drawn.push_back({x, y});
    }
  }
  return drawn;
}

std::vector<QPoint> pixelsIn(const QImage& image, Colour colour) {
  std::vector<QPoint> found;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) == rgb(colour)) found.push_back({x, y});
    }
  }
  return found;
}

bool anyIn(const QImage& image, const std::vector<QPoint>& points, Colour colour) {
  return std::any_of(points.begin(), points.end(), [&](QPoint q) { return image.pixel(q) == rgb(colour); });
}

int topRow(const std::vector<QPoint>& points) {
  int top = kCallLimit;
  for (const QPoint& p : points) top = std::min(top, p.y());
  return top;
}

// The topmost point in a column, or none.
std::optional<int> topRowInColumn(const std::vector<QPoint>& points, int x) {
  std::optional<int> top;
  for (const QPoint& p : points) {
    if (p.x() == x && (!top || p.y() < *top)) top = p.y();
  }
  return top;
}

// Every molecule moving with speed v0 at 0.6 v0 in x and 0.8 v0 in y.
void moveAllAlike(HistogramRig& rig, int n) {
  rig.setVelocities(std::vector<double>(static_cast<std::size_t>(n), 0.6 * rig.v0()),
                    std::vector<double>(static_cast<std::size_t>(n), 0.8 * rig.v0()));
}

int binnedComponents(const HistogramPanel& panel) {
  int sum = 0;
  for (int k = -HistogramPanel::kMaxBin; k <= HistogramPanel::kMaxBin; ++k) sum += panel.totalCount(k);
  return sum;
}

TEST(HistogramCounting, SnapshotsInUseVerticalScaleAndCurveAmplitude) {
  const struct {
    const char* name;
    ProgramHistogram program;
    int n;
    std::int64_t runCounter;
    int snapshotsTaken;
    std::set<int> molecule1AtRest;
    int K;
    int cmax;
    double A;
  } cases[] = {
      {"Corvale at the start", corvale(), 150, 0, 0, {}, 1, 156, 21.157},
      {"Corvale before any collision counts only the first slot", corvale(), 150, 0, 20, {}, 1, 156, 21.157},
      {"Corvale with all twenty slots filled", corvale(), 150, 37, 20, {}, 20, 3128, 423.14},
      {"Corvale with five slots filled", corvale(), 150, 37, 5, {}, 5, 782, 105.79},
      {"Corvale takes the highest slot in which molecule 1 moves", corvale(), 150, 37, 7, {2, 3, 4, 5, 6}, 7, 1095,
       148.10},
      {"Corvale with molecule 1 at rest in every slot", corvale(), 150, 37, 20,
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, 1, 156, 21.157},
      {"Brisken with all ten slots filled", brisken(), 150, 900, 10, {}, 10, 450, 338.51},
      {"Brisken with five molecules rounds half counts to even", brisken(), 5, 0, 0, {}, 1, 1, 1.1284},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HistogramRig rig(c.program);
    moveAllAlike(rig, c.n);
    rig.storeSnapshots(c.snapshotsTaken, c.molecule1AtRest);
    rig.runCounter = c.runCounter;
    rig.display(kInitial);
    EXPECT_EQ(rig.panel->snapshotsCounted(), c.K);
    EXPECT_EQ(rig.panel->cmax(), c.cmax);
    EXPECT_NEAR(rig.panel->amplitude(), c.A, 0.01);
    EXPECT_EQ(binnedComponents(*rig.panel), 2 * c.n * c.K) << "every component of every slot in use";
    EXPECT_NEAR(rig.panel->meanSquareSpeed(), c.program.v0 * c.program.v0, 1e-12);
  }
}

// With v0 = 8 the bins are exactly one unit wide, so that halfway values are exact.
TEST(HistogramCounting, ComponentsGoToTheNearestBinTiesToEvenAndBeyondTheTablesNowhere) {
  const struct {
    const char* name;
    double v;
    std::optional<int> bin;
  } cases[] = {
      {"halfway above an even bin", 2.5, 2},   {"halfway below an even bin", 3.5, 4},
      {"halfway, negative", -2.5, -2},         {"halfway, negative, odd below", -3.5, -4},
      {"halfway from zero", 0.5, 0},           {"halfway from zero, negative", -0.5, 0},
      {"just below halfway", 2.4999, 2},       {"just above halfway", 2.5001, 3},
      {"last shown bin", 19.5, 20},            {"first shown bin", -20.5, -20},
      {"last bin of the table", 100.5, 100},   {"beyond the table", 100.6, std::nullopt},
      {"beyond the table, negative", -101, std::nullopt}, {"far beyond", 1e300, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramHistogram program = corvale();
    program.v0 = 8;
    HistogramRig rig(program);
    ASSERT_EQ(rig.w(), 1.0);
    rig.setVelocities({c.v}, {c.v});
    rig.display(kCurrent);
    if (c.bin) {
      EXPECT_EQ(rig.panel->xCount(*c.bin), 1);
      EXPECT_EQ(rig.panel->yCount(*c.bin), 1);
      EXPECT_EQ(rig.panel->totalCount(*c.bin), 2);
      EXPECT_EQ(binnedComponents(*rig.panel), 2);
    } else {
      EXPECT_EQ(binnedComponents(*rig.panel), 0);
    }
  }
}

// Corvale's panel: bins one pitch G = round(225 / 40) = 6 apart about x0 = round(112.5) = 112, bin k in
// columns 6k + 109 .. 6k + 114; a display stacks a bin's x components on its y components.
TEST(CorvaleHistogram, BinsAreSixPixelsWideAboutColumn112AndStackXOnY) {
  HistogramRig rig(corvale());
  ASSERT_EQ(rig.box(kCurrent).innerWidth(), 225);
  const int H = rig.box(kCurrent).innerHeight();
  const std::vector<int> bins = {-18, -11, -3, 1, 8, 17};  // no two side by side
  std::vector<BinCount> each;
  for (int k : bins) each.push_back({k, 25});
  rig.setVelocities(rig.inBins(each), rig.inBins(each));
  rig.display(kCurrent);
  ASSERT_EQ(rig.panel->cmax(), 156);
  const double P = static_cast<double>(H) / rig.panel->cmax();
  const int inYPart = nearest(H - 10 * P);  // 25 y components under 25 x components
  const int inXPart = nearest(H - 40 * P);
  const int aboveBar = nearest(H - 55 * P);
  for (int k : bins) {
    SCOPED_TRACE(k);
    for (int x : {6 * k + 109, 6 * k + 114}) {
      EXPECT_EQ(rig.pixel(kCurrent, x, inYPart), rgb(corvaleBars().y)) << x;
      EXPECT_EQ(rig.pixel(kCurrent, x, inXPart), rgb(corvaleBars().x)) << x;
      EXPECT_EQ(rig.pixel(kCurrent, x, aboveBar), rgb(kBoxGrey)) << x;
    }
    for (int x : {6 * k + 108, 6 * k + 115}) EXPECT_EQ(rig.pixel(kCurrent, x, inXPart), rgb(kBoxGrey)) << x;
  }
}

// Bins -20..19 are drawn one a call: on the 225-pixel panel bin -19 reaches column 0 and bin 19 columns
// 223 and 224.
TEST(CorvaleHistogram, ADisplayDrawsBinsMinus19To19AsFarAsThePanelReaches) {
  HistogramRig rig(corvale());
  const std::vector<BinCount> edges = {{-19, 40}, {19, 40}, {0, 70}};
  rig.setVelocities(rig.inBins(edges), rig.inBins(edges));
  rig.display(kCurrent);
  const int row = rig.box(kCurrent).innerHeight() - 60;  // in the y part of both bars
  EXPECT_EQ(rig.pixel(kCurrent, 0, row), rgb(corvaleBars().y));
  EXPECT_EQ(rig.pixel(kCurrent, 1, row), rgb(kBoxGrey));
  EXPECT_EQ(rig.pixel(kCurrent, 223, row), rgb(corvaleBars().y));
  EXPECT_EQ(rig.pixel(kCurrent, 224, row), rgb(corvaleBars().y));
  EXPECT_EQ(rig.pixel(kCurrent, 222, row), rgb(kBoxGrey));
}

// At the start of a run every molecule moves right with speed v0: N counts in bin round(v0 / w) = 8 in the
// x colour and N in bin 0 in the y colour, about 96 % of the panel high, all in one call.
TEST(CorvaleHistogram, TheInitialPictureIsDrawnWholeInOneCall) {
  HistogramRig rig(corvale());
  rig.setVelocities(std::vector<double>(150, rig.v0()), std::vector<double>(150, 0.0));
  rig.panel->request();
  rig.panel->drawInitialAtOnce(rig.input(), corvale::kInitialCurveDot);
  EXPECT_EQ(rig.panel->state(), State::Requested) << "the display state is left alone";
  EXPECT_EQ(rig.panel->cmax(), 156);
  EXPECT_EQ(rig.panel->xCount(8), 150);
  EXPECT_EQ(rig.panel->yCount(0), 150);

  const int H = rig.box(kInitial).innerHeight();
  const int top = nearest(H - 150.0 * H / 156);
  EXPECT_NEAR(top, 0.04 * H, 1);
  for (const auto& [bin, colour] : {std::pair{8, corvaleBars().x}, std::pair{0, corvaleBars().y}}) {
    SCOPED_TRACE(bin);
    for (int x : {6 * bin + 109, 6 * bin + 114}) {
      EXPECT_EQ(rig.pixel(kInitial, x, top + 1), rgb(colour)) << x;
      EXPECT_EQ(rig.pixel(kInitial, x, H / 2 + 40), rgb(colour)) << x;
      EXPECT_EQ(rig.pixel(kInitial, x, top - 2), rgb(kBoxGrey)) << x;
    }
    EXPECT_EQ(rig.pixel(kInitial, 6 * bin + 108, H / 2 + 40), rgb(kBoxGrey));
    EXPECT_EQ(rig.pixel(kInitial, 6 * bin + 115, H / 2 + 40), rgb(kBoxGrey));
  }
  // The mark at v = 0 stands on the bottom edge over the y bar.
  EXPECT_EQ(rig.pixel(kInitial, 112, H - 3), rgb(*corvale::kHistogram.centreTick));
}

// In bin 3, 40 x and 60 y components: a display stacks the x part on the y part up to 100 counts; the
// initial picture stands both on the bottom edge, the y bar over the x bar, up to 60 counts.
TEST(CorvaleHistogram, BarArrangement) {
  const struct {
    const char* name;
    bool atOnce;
    Colour at30, at80, at105;  // the colour 30, 80 and 105 counts above the bottom edge
  } cases[] = {
      {"a display stacks x on y", false, corvaleBars().y, corvaleBars().x, kBoxGrey},
      {"the initial picture draws y over x", true, corvaleBars().y, kBoxGrey, kBoxGrey},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HistogramRig rig(corvale());
    rig.setVelocities(rig.inBins({{3, 40}, {-6, 110}}), rig.inBins({{3, 60}, {10, 90}}));
    if (c.atOnce) {
      rig.panel->drawInitialAtOnce(rig.input(), corvale::kInitialCurveDot);
    } else {
      rig.display(kCurrent);
    }
    const int H = rig.box(kCurrent).innerHeight();
    const double P = static_cast<double>(H) / rig.panel->cmax();
    const int column = 6 * 3 + 111;
    EXPECT_EQ(rig.pixel(kCurrent, column, nearest(H - 30 * P)), rgb(c.at30));
    EXPECT_EQ(rig.pixel(kCurrent, column, nearest(H - 80 * P)), rgb(c.at80));
    EXPECT_EQ(rig.pixel(kCurrent, column, nearest(H - 105 * P)), rgb(c.at105));
  }
}

// Brisken's bars are outlines over bins -20..20 in a user scale of the bins across: bin -20 shows its
// right edge at the panel's left, bin 20 its left edge at the right.
TEST(BriskenHistogram, ADisplayOutlinesBinsMinus20To20) {
  HistogramRig rig(brisken());
  const std::vector<BinCount> x = {{-20, 30}, {20, 30}, {0, 30}, {-10, 30}, {10, 30}};
  const std::vector<BinCount> y = {{-15, 30}, {15, 30}, {-5, 30}, {5, 30}, {-2, 30}};
  rig.setVelocities(rig.inBins(x), rig.inBins(y));
  rig.display(kInitial);
  ASSERT_EQ(rig.panel->cmax(), 45);
  const int W = rig.box(kInitial).innerWidth();
  const int H = rig.box(kInitial).innerHeight();
  const int row = H - H / 3;  // half way up the bars of 30 counts
  const QRgb green = rgb(std::get<OutlinedBars>(brisken::kHistogram.bars).all);
  const auto greenIn = [&](double fromBin, double toBin) {
    for (int px = nearest((fromBin + 20) * W / 40); px <= nearest((toBin + 20) * W / 40); ++px) {
      if (px >= 0 && px < W && rig.pixel(kInitial, px, row) == green) return true;
    }
    return false;
  };
  EXPECT_TRUE(greenIn(-19.7, -19.3)) << "bin -20";
  EXPECT_TRUE(greenIn(19.3, 19.7)) << "bin 20";
  EXPECT_TRUE(greenIn(-0.7, -0.3)) << "bin 0, left edge";
  EXPECT_TRUE(greenIn(0.3, 0.7)) << "bin 0, right edge";
  EXPECT_FALSE(greenIn(-0.15, 0.15)) << "bin 0 is an outline";
  EXPECT_FALSE(greenIn(-1.4, -0.85)) << "bin -1 is empty";
  EXPECT_FALSE(greenIn(-19.0, -18.6)) << "bin -19 is empty";
}

// The curve drawn over the bars has its peak at v = 0, A counts above the bottom edge: with every slot
// filled 423.14 of 3128 counts on Corvale's 458 pixels, 338.51 of 450 on Brisken's 215.
TEST(HistogramCurve, PeaksAtTheCentreAtTheExpectedCountOfBinZero) {
  const struct {
    const char* name;
    ProgramHistogram program;
    Distribution shown;
    double peakPixels;
  } cases[] = {{"Corvale", corvale(), kCurrent, 61.96},
               {"Brisken, start distribution", brisken(), kInitial, 161.74},
               {"Brisken, current distribution", brisken(), kCurrent, 161.74}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HistogramRig rig(c.program);
    moveAllAlike(rig, 150);
    rig.storeSnapshots(c.program.snapshotSlots);
    rig.runCounter = 1;
    rig.panel->request();
    rig.stepUntil(State::Curve, c.shown);
    const QImage beforeCurve = rig.image(c.shown);
    rig.stepUntilIdle(c.shown);
    const std::vector<QPoint> curve = drawnBetween(beforeCurve, rig.image(c.shown));
    ASSERT_FALSE(curve.empty());
    const int W = rig.box(c.shown).innerWidth();
    const int H = rig.box(c.shown).innerHeight();
    EXPECT_NEAR(topRow(curve), H - c.peakPixels, 2);
    double columns = 0;
    int onTop = 0;
    for (const QPoint& q : curve) {
      if (q.y() != topRow(curve)) continue;
      columns += q.x();
      ++onTop;
    }
    EXPECT_NEAR(columns / onTop, W / 2.0, 2);
    EXPECT_TRUE(anyIn(rig.widget(c.shown).image(), curve, c.program.look->curve.colour));
  }
}

// On the current distribution after a compression the curve at the measured temperature follows: with a
// mean square speed of 2 v0^2 it is 1/sqrt(2) as high and sqrt(2) as wide as the first.
TEST(BriskenHistogram, TheSecondCurveFollowsOnlyOnTheCurrentDistributionAfterAVolumeChange) {
  const struct {
    const char* name;
    Distribution shown;
    bool volumeChanged;
    bool secondCurve;
  } cases[] = {
      {"current distribution after a volume change", kCurrent, true, true},
      {"current distribution with the piston at the top", kCurrent, false, false},
      {"start distribution after a volume change", kInitial, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HistogramRig rig(brisken());
    rig.setVelocities(std::vector<double>(150, rig.v0()), std::vector<double>(150, rig.v0()));
    rig.volumeChanged = c.volumeChanged;
    rig.panel->request();
    rig.stepUntil(State::Curve, c.shown);
    const QImage beforeCurves = rig.image(c.shown);
    EXPECT_EQ(rig.stepWhile(State::Curve, c.shown), 200);
    const QImage afterFirst = rig.image(c.shown);
    EXPECT_EQ(rig.panel->state(), c.secondCurve ? State::SecondCurve : State::Idle);
    EXPECT_EQ(rig.stepWhile(State::SecondCurve, c.shown), c.secondCurve ? 200 : 0);
    const std::vector<QPoint> first = drawnBetween(beforeCurves, afterFirst);
    const std::vector<QPoint> second = drawnBetween(afterFirst, rig.image(c.shown));
    ASSERT_FALSE(first.empty());
    if (!c.secondCurve) {
      EXPECT_TRUE(second.empty());
      continue;
    }
    ASSERT_FALSE(second.empty());
    EXPECT_NEAR(rig.panel->meanSquareSpeed(), 2.0, 1e-12);
    const int H = rig.box(c.shown).innerHeight();
    const double firstPeak = H - topRow(first);
    const double secondPeak = H - topRow(second);
    EXPECT_NEAR(secondPeak / firstPeak, 1 / std::sqrt(2.0), 0.03) << "lower";
    const int W = rig.box(c.shown).innerWidth();
    for (int bin : {-10, 10}) {  // far out on the tails the wider curve stands higher
      const int column = nearest((bin + 20) * W / 40.0);
      const auto firstTop = topRowInColumn(first, column);
      const auto secondTop = topRowInColumn(second, column);
      ASSERT_TRUE(firstTop && secondTop) << bin;
      EXPECT_LT(*secondTop, *firstTop - 5) << bin;
    }
    EXPECT_TRUE(anyIn(rig.widget(c.shown).image(), second, brisken::kTemperatureCurveColour));
  }
}

// When the theoretical curve's last segment is drawn, the panel asks the program's hook, once, for a second
// curve, with the display's distribution and the figures of its counting; the curve it answers with follows
// over as many steps, in its colour and at its height; without an answer the display ends.
TEST(HistogramDisplay, AsksTheProgramForASecondCurveWhenTheFirstIsDrawn) {
  constexpr Colour kOrange{255, 128, 0};
  const struct {
    const char* name;
    ProgramHistogram program;
    Distribution shown;
    bool answered;
    int curveSteps;
  } cases[] = {
      {"Corvale's current distribution, answered", corvale(), kCurrent, true, 160},
      {"Brisken's start distribution, answered", brisken(), kInitial, true, 200},
      {"Brisken's current distribution, not answered", brisken(), kCurrent, false, 200},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HistogramRig rig(c.program);
    moveAllAlike(rig, 150);
    std::vector<std::pair<Distribution, HistogramFigures>> asked;
    rig.secondCurve = [&](Distribution shown, const HistogramFigures& counted) -> std::optional<HistogramGaussian> {
      asked.emplace_back(shown, counted);
      if (!c.answered) return std::nullopt;
      return HistogramGaussian{.amplitude = counted.amplitude / 2,
                               .meanSquare = counted.meanSquareSpeed,
                               .colour = kOrange,
                               .dot = kOrange};
    };
    rig.panel->request();
    rig.stepUntil(State::Curve, c.shown);
    const QImage beforeFirst = rig.image(c.shown);
    for (int s = 1; s < c.curveSteps; ++s) rig.stepOnce(c.shown);
    EXPECT_TRUE(asked.empty()) << "not before the first curve's last segment";
    rig.stepOnce(c.shown);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].first, c.shown);
    EXPECT_EQ(asked[0].second.v0, rig.v0());
    EXPECT_EQ(asked[0].second.amplitude, rig.panel->amplitude());
    EXPECT_EQ(asked[0].second.meanSquareSpeed, rig.panel->meanSquareSpeed());
    const QImage afterFirst = rig.image(c.shown);
    EXPECT_EQ(rig.stepWhile(State::SecondCurve, c.shown), c.answered ? c.curveSteps : 0);
    EXPECT_EQ(rig.panel->state(), State::Idle);
    EXPECT_EQ(asked.size(), 1u) << "once a display";
    const std::vector<QPoint> second = drawnBetween(afterFirst, rig.image(c.shown));
    EXPECT_EQ(anyIn(rig.image(c.shown), second, kOrange), c.answered);
    if (!c.answered) continue;
    const int H = rig.box(c.shown).innerHeight();
    const double firstPeak = H - topRow(drawnBetween(beforeFirst, afterFirst));
    EXPECT_NEAR(H - topRow(second), firstPeak / 2, 2) << "half as high";
  }
}

TEST(HistogramDisplay, TakesOneCallPerBarAndCurveSegment) {
  const struct {
    const char* name;
    ProgramHistogram program;
    bool withHooks;
    Distribution shown;
    bool volumeChanged;
    int calls;
  } cases[] = {
      {"Corvale: 1 + 40 + 1 + 160", corvale(), true, kCurrent, false, 202},
      {"Brisken, start distribution: 1 + 41 + 1 + 200", brisken(), true, kInitial, true, 243},
      {"Brisken, current distribution, piston at the top", brisken(), true, kCurrent, false, 243},
      {"Brisken, current distribution after a volume change: + 200", brisken(), true, kCurrent, true, 443},
      {"Brisken without hooks", brisken(), false, kCurrent, true, 243},
      {"Corvale without hooks", corvale(), false, kCurrent, false, 202},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HistogramRig rig(c.program, c.withHooks);
    moveAllAlike(rig, 150);
    rig.volumeChanged = c.volumeChanged;
    EXPECT_FALSE(rig.panel->started());
    rig.stepOnce(c.shown);
    EXPECT_EQ(rig.panel->state(), State::Idle) << "nothing happens before a request";
    EXPECT_EQ(rig.display(c.shown), c.calls);
    EXPECT_TRUE(rig.panel->started());
    EXPECT_EQ(rig.panel->shownDistribution(), c.shown);
    rig.panel->reset();
    EXPECT_FALSE(rig.panel->started());
  }
}

// A request during a display starts it again from counting: the panel is cleared, and the new display
// takes all its calls and leaves the picture of an uninterrupted one.
TEST(HistogramDisplay, ARequestDuringADisplayRestartsItAtCounting) {
  const struct {
    const char* name;
    ProgramHistogram program;
    Distribution shown;
    State interrupted;
    Distribution restartShown;
    int calls;
  } cases[] = {
      {"Corvale while drawing bars", corvale(), kCurrent, State::Bars, kCurrent, 202},
      {"Corvale with the labels due", corvale(), kCurrent, State::LabelsDue, kCurrent, 202},
      {"Corvale while drawing the curve", corvale(), kCurrent, State::Curve, kCurrent, 202},
      {"Brisken during the second curve, restarted on the other panel", brisken(), kCurrent, State::SecondCurve,
       kInitial, 243},
      {"Brisken during the second curve", brisken(), kCurrent, State::SecondCurve, kCurrent, 443},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HistogramRig uninterrupted(c.program);
    HistogramRig rig(c.program);
    for (HistogramRig* r : {&uninterrupted, &rig}) {
      r->setVelocities(r->inBins({{-3, 50}, {2, 100}}), r->inBins({{0, 75}, {5, 75}}));
      r->volumeChanged = true;
    }
    uninterrupted.display(c.restartShown);

    rig.panel->request();
    rig.stepUntil(c.interrupted, c.shown);
    rig.stepOnce(c.shown);
    rig.panel->request();
    rig.stepOnce(c.restartShown);
    EXPECT_EQ(rig.panel->state(), State::Bars);
    EXPECT_EQ(rig.panel->shownDistribution(), c.restartShown);
    EXPECT_EQ(surface_probe::inkedPixels(rig.widget(c.restartShown).image(), qtColour(kBoxGrey)), 0);
    EXPECT_EQ(1 + rig.stepUntilIdle(c.restartShown), c.calls);
    EXPECT_TRUE(rig.image(c.restartShown) == uninterrupted.image(c.restartShown));
  }
}

// The label's lines come from the program: the first with its cell's top-left at the anchor, a share of the
// panel's interior, the second 1.2 digit heights lower, in white.
TEST(HistogramLabels, PrintsTheProgramsLinesAtTheAnchor) {
  const struct {
    const char* name;
    ProgramHistogram program;
    bool atOnce;
    Distribution shown;
    std::vector<std::string> lines;
    double anchorX, anchorY;  // shares of the interior
  } cases[] = {
      {"Corvale's initial picture", corvale(), true, kInitial, {"はじめの", " 速度分布"}, 0.1, 0.5},
      {"Corvale's display after collisions", corvale(), false, kCurrent, {"平均衝突回数 ", "   12.0"}, 0.1, 0.5},
      {"Corvale's display before any collision", corvale(), false, kCurrent, {}, 0.1, 0.5},
      {"Brisken's start distribution", brisken(), false, kInitial, {"はじめの", " 速度分布"}, 0.65, 0.2},
      {"Brisken's current distribution", brisken(), false, kCurrent, {"現在の", " 速度分布"}, 0.65, 0.2},
  };
  PictureBoxWidget ruler;
  ruler.place({0, 0, 100, 100});
  ruler.box().setFontSize(12);
  const double lineHeight = ruler.box().TextHeight("1");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HistogramRig rig(c.program);
    moveAllAlike(rig, 150);
    rig.labels = c.lines;
    if (c.atOnce) {
      rig.panel->drawInitialAtOnce(rig.input(), corvale::kInitialCurveDot);
    } else {
      rig.display(c.shown);
    }
    const std::vector<std::string> expectedEvents = {"before labels " + nameOf(c.shown), "lines " + nameOf(c.shown)};
    EXPECT_EQ(rig.events, expectedEvents);

    const QImage& image = rig.widget(c.shown).image();
    const std::vector<QPoint> white = pixelsIn(image, kWhite);
    if (c.lines.empty()) {
      EXPECT_TRUE(white.empty());
      continue;
    }
    ASSERT_FALSE(white.empty());
    const double x0 = c.anchorX * image.width();
    const double y0 = c.anchorY * image.height();
    const auto rowsInLine = [&](int line) {
      const double top = y0 + 1.2 * lineHeight * line;
      return std::count_if(white.begin(), white.end(), [&](QPoint q) { return q.y() >= top && q.y() < top + lineHeight; });
    };
    int left = image.width(), top = image.height(), bottom = 0;
    for (const QPoint& q : white) {
      left = std::min(left, q.x());
      top = std::min(top, q.y());
      bottom = std::max(bottom, q.y());
    }
    EXPECT_GE(left, x0 - 1);
    EXPECT_LE(left, x0 + lineHeight / 2);
    EXPECT_GE(top, y0);
    EXPECT_GT(rowsInLine(0), 0);
    EXPECT_GT(rowsInLine(1), 0);
    EXPECT_LT(bottom, y0 + 2.2 * lineHeight);
  }
}

}  // namespace
}  // namespace gas
