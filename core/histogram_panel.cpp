#include "core/histogram_panel.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <variant>

#include "engine/rounding.h"
#include "core/print_helpers.h"

namespace gas {

namespace {

const double kPi = 4 * std::atan(1.0);

// The bar pitch in pixels is the interior width shared among the shown bins' 40 pitches.
constexpr int kPitchesAcross = 2 * HistogramPanel::kShownBins;
// The mark at v = 0 rises 2 % of the panel's height from the bottom edge.
constexpr double kCentreTickShare = 0.02;
// A label's next line stands 1.2 heights of a digit lower.
constexpr double kLabelLineSpacing = 1.2;
// The initial distribution drawn at once: its curve in tenth-bin steps over bins -20..20, from a dot at
// the panel's left edge.
constexpr int kInitialCurveSteps = 10 * HistogramPanel::kShownBins;
constexpr double kInitialCurveBinsPerStep = 0.1;

// The bin of a velocity component, or none when it lies beyond the count tables (|v| above 100.5 bin
// widths): such a component is never shown, so it is skipped rather than piled into the last bin.
std::optional<int> binOf(double v, double w) {
  const double bins = v / w;
  if (std::isnan(bins) || std::abs(bins) > HistogramPanel::kMaxBin + 0.5) return std::nullopt;
  return nearest(bins);
}

std::size_t slotOf(int bin) { return static_cast<std::size_t>(bin + HistogramPanel::kMaxBin); }

}  // namespace

// Where a display draws on its panel, in the panel's coordinates: its edges, the bins across and the
// counts up from the bottom edge. In pixels the bar pitch G and the column x0 of v = 0 come from the
// interior's size; in the user scale x is the bin and y is minus the count.
struct HistogramPanel::Frame {
  HistogramCoordinates coordinates;
  double left, top, right, bottom;
  double perCount;  // y units of one count
  int G = 0;
  int x0 = 0;

  bool inPixels() const { return coordinates == HistogramCoordinates::Pixels; }
  double binLeft(int k) const { return inPixels() ? k * G + x0 - G / 2 : k - 0.5; }
  double binRight(int k) const { return inPixels() ? binLeft(k) + G - 1 : k + 0.5; }
  // A curve point at bin position b (a fraction of a bin from a centre).
  double curveX(double b) const { return inPixels() ? nearest(b * G + x0) : b; }
  double countY(double count) const { return bottom - count * perCount; }
};

HistogramPanel::HistogramPanel(const HistogramLook& look, HistogramPanels panels, Colour background,
                               HistogramHooks hooks)
    : look_(look), panels_(panels), background_(background), hooks_(std::move(hooks)) {}

void HistogramPanel::request() {
  if (state_ != State::Idle && state_ != State::Requested) interrupted_ = Interrupted{shown_, state_, step_};
  state_ = State::Requested;
}

void HistogramPanel::finishInterrupted(const Interrupted& display, const HistogramInput& input) {
  shown_ = display.shown;
  state_ = display.state;
  step_ = display.step;
  while (state_ != State::Idle) step(display.shown, input);
  state_ = State::Requested;
}

void HistogramPanel::reset() {
  interrupted_.reset();
  state_ = State::Idle;
  step_ = 0;
  started_ = false;
}

int HistogramPanel::xCount(int bin) const { return std::abs(bin) <= kMaxBin ? xCounts_[slotOf(bin)] : 0; }
int HistogramPanel::yCount(int bin) const { return std::abs(bin) <= kMaxBin ? yCounts_[slotOf(bin)] : 0; }
int HistogramPanel::totalCount(int bin) const {
  return std::abs(bin) <= kMaxBin ? totalCounts_[slotOf(bin)] : 0;
}

PictureBox& HistogramPanel::panelFor(Distribution shown) const {
  return shown == Distribution::Initial ? panels_.initial : panels_.current;
}

// What every call sets on the panel it is given, before anything is drawn.
void HistogramPanel::prepareCall(PictureBox& panel) const {
  if (look_.coordinates == HistogramCoordinates::Pixels) panel.ScalePixels();
  panel.setDrawWidth(look_.barLineWidth);
}

HistogramPanel::Frame HistogramPanel::frameOf(PictureBox& panel) const {
  if (look_.coordinates == HistogramCoordinates::UserScale) {
    return {HistogramCoordinates::UserScale, panel.ScaleLeft(), panel.ScaleTop(),
            panel.ScaleLeft() + panel.ScaleWidth(), panel.ScaleTop() + panel.ScaleHeight(), 1.0, 0, 0};
  }
  panel.ScalePixels();
  const int W = nearest(panel.ScaleWidth());
  const int H = nearest(panel.ScaleHeight());
  // Pixels per count are kept in single precision, as the bars were always scaled.
  const float P = static_cast<float>(static_cast<double>(H) / cmax_);
  return {HistogramCoordinates::Pixels, 0, 0, static_cast<double>(W), static_cast<double>(H), P,
          nearest(static_cast<double>(W) / kPitchesAcross), nearest(W / 2.0)};
}

// While the run has counted nothing only the first slot is in use; otherwise the highest slot in which
// molecule 1 moves in x, the slots being filled in turn.
int HistogramPanel::snapshotsInUse(const HistogramInput& input) const {
  if (input.runCounter == 0) return 1;
  for (int s = input.snapshots.slotCount(); s >= 1; --s) {
    if (input.snapshots.at(s, 1).vx != 0) return s;
  }
  return 1;
}

void HistogramPanel::count(PictureBox& panel, const HistogramInput& input) {
  const int N = input.gas.N;
  v0_ = input.v0;
  const int cmaxPerSnapshot = nearest(look_.countsPerMolecule * N);
  panel.setBackColor(background_);
  panel.Cls();
  w_ = look_.binWidthPerV0 * input.v0;
  K_ = snapshotsInUse(input);
  // At least one count fills the panel, so that the scale stays finite even without molecules.
  cmax_ = std::max(1, nearest(K_ * cmaxPerSnapshot * look_.countScale));
  if (look_.coordinates == HistogramCoordinates::UserScale) panel.Scale(-kShownBins, -cmax_, kShownBins, 0);

  // The whole tables are cleared, so that every count read afterwards belongs to this counting.
  xCounts_.fill(0);
  yCounts_.fill(0);
  totalCounts_.fill(0);
  double sumOfSquares = 0;
  const auto tally = [this](double v, auto& counts) {
    if (const auto bin = binOf(v, w_)) {
      ++counts[slotOf(*bin)];
      ++totalCounts_[slotOf(*bin)];
    }
  };
  for (int s = 1; s <= K_; ++s) {
    for (int k = 1; k <= N; ++k) {
      const Velocity& v = input.snapshots.at(s, k);
      tally(v.vx, xCounts_);
      tally(v.vy, yCounts_);
      sumOfSquares += v.vx * v.vx + v.vy * v.vy;
    }
  }
  // The expected count of the bin at v = 0 when the 2 N K components follow the equilibrium Gaussian
  // exp(-v^2/v0^2) / (sqrt(pi) v0) of one component in two dimensions.
  A_ = (2.0 * N * K_ / std::sqrt(kPi)) * w_ / input.v0;
  meanSquareSpeed_ = N > 0 ? sumOfSquares / (static_cast<double>(N) * K_) : 0;
}

void HistogramPanel::drawBar(PictureBox& panel, const Frame& frame, int bin,
                             ComponentArrangement arrangement) const {
  const double left = frame.binLeft(bin);
  const double right = frame.binRight(bin);
  const double bottom = frame.bottom;
  if (const auto* outlined = std::get_if<OutlinedBars>(&look_.bars)) {
    if (totalCount(bin) != 0) panel.Box(left, bottom, right, frame.countY(totalCount(bin)), outlined->all, false);
    return;
  }
  const ComponentBars& colours = std::get<ComponentBars>(look_.bars);
  const double yTop = frame.countY(yCount(bin));
  if (arrangement == ComponentArrangement::Stacked) {
    if (totalCount(bin) == 0) return;
    panel.Box(left, bottom, right, yTop, colours.y, true);
    panel.Box(left, yTop, right, frame.countY(totalCount(bin)), colours.x, true);
    return;
  }
  if (xCount(bin) != 0) panel.Box(left, bottom, right, frame.countY(xCount(bin)), colours.x, true);
  if (yCount(bin) != 0) panel.Box(left, bottom, right, yTop, colours.y, true);
}

void HistogramPanel::drawLabels(PictureBox& panel, const Frame& frame, Distribution shown) {
  if (hooks_.beforeLabels) hooks_.beforeLabels(shown);
  const std::vector<std::string> lines =
      hooks_.labelLines ? hooks_.labelLines(shown) : std::vector<std::string>{};
  panel.setForeColor(look_.label.colour);
  panel.setFontSize(look_.label.points);
  const double x = frame.left + look_.label.x * (frame.right - frame.left);
  double y = frame.top + look_.label.y * (frame.bottom - frame.top);
  const double lineSpacing = kLabelLineSpacing * panel.TextHeight("1");
  for (const std::string& line : lines) {
    double at = x;
    PrintAt(panel, at, y, line);
    y += lineSpacing;
  }
}

void HistogramPanel::drawCentreTick(PictureBox& panel, const Frame& frame, Colour colour) const {
  const double x = frame.curveX(0);
  panel.Line(x, frame.bottom, x, frame.bottom - kCentreTickShare * (frame.bottom - frame.top), colour);
}

void HistogramPanel::beginCurve(PictureBox& panel, double x, double y, Colour dot) {
  panel.PSet(x, y, dot);
  penX_ = x;
  penY_ = y;
}

void HistogramPanel::drawCurveTo(PictureBox& panel, double x, double y, Colour colour) {
  panel.Line(penX_, penY_, x, y, colour);
  penX_ = x;
  penY_ = y;
}

// The Gaussian of one velocity component at bin position b, 1 at v = 0, for a mean square of v.
double HistogramPanel::gaussian(double bin, double meanSquare) const {
  const double v = bin * w_;
  return std::exp(-(v * v) / meanSquare);
}

// The equilibrium Gaussian at the start temperature, which every display draws.
HistogramGaussian HistogramPanel::theoreticalCurve() const {
  return {.amplitude = A_, .meanSquare = v0_ * v0_, .colour = look_.curve.colour, .dot = look_.curve.dot};
}

// After the theoretical curve the program may ask for a second one, drawn over the same steps.
void HistogramPanel::finishCurve(PictureBox& panel, const Frame& frame) {
  if (state_ == State::Curve && hooks_.secondCurve) {
    if (const std::optional<HistogramGaussian> second =
            hooks_.secondCurve(shown_, {.v0 = v0_, .amplitude = A_, .meanSquareSpeed = meanSquareSpeed_})) {
      state_ = State::SecondCurve;
      step_ = look_.curve.firstStep;
      curve_ = *second;
      beginCurve(panel, frame.curveX(look_.curve.firstStep), frame.bottom, curve_.dot);
      return;
    }
  }
  state_ = State::Idle;
}

void HistogramPanel::step(Distribution shown, const HistogramInput& input) {
  if (state_ == State::Requested && interrupted_) {
    const Interrupted display = *interrupted_;
    interrupted_.reset();
    // A display cut short in another panel is first finished whole, curve included, so that no panel is
    // left half drawn; in its own panel the new display simply takes its place.
    if (&panelFor(display.shown) != &panelFor(shown)) finishInterrupted(display, input);
  }
  prepareCall(panelFor(shown));
  if (state_ == State::Requested) shown_ = shown;
  PictureBox& panel = panelFor(shown_);
  switch (state_) {
    case State::Idle:
      return;
    case State::Requested:
      started_ = true;
      count(panel, input);
      state_ = State::Bars;
      step_ = -kShownBins;
      return;
    case State::Bars:
      drawBar(panel, frameOf(panel), step_, ComponentArrangement::Stacked);
      if (++step_ > look_.lastBar) state_ = State::LabelsDue;
      return;
    case State::LabelsDue: {
      const Frame frame = frameOf(panel);
      drawLabels(panel, frame, shown_);
      step_ = look_.curve.firstStep;
      panel.setDrawWidth(look_.curve.lineWidth);
      if (look_.centreTick) drawCentreTick(panel, frame, *look_.centreTick);
      curve_ = theoreticalCurve();
      // The pen starts far left on the bottom edge, so that the first segment comes in along it.
      beginCurve(panel, frame.curveX(look_.curve.firstStep), frame.bottom, curve_.dot);
      state_ = State::Curve;
      return;
    }
    case State::Curve:
    case State::SecondCurve: {
      const Frame frame = frameOf(panel);
      panel.setDrawWidth(look_.curve.lineWidth);
      const double b = look_.curve.binsPerStep * step_;
      drawCurveTo(panel, frame.curveX(b), frame.countY(curve_.amplitude * gaussian(b, curve_.meanSquare)),
                  curve_.colour);
      if (++step_ >= -look_.curve.firstStep) finishCurve(panel, frame);
      return;
    }
  }
}

void HistogramPanel::drawInitialAtOnce(const HistogramInput& input, Colour curveDot) {
  PictureBox& panel = panels_.initial;
  prepareCall(panel);
  count(panel, input);
  const Frame frame = frameOf(panel);
  for (int k = -kShownBins; k <= kShownBins; ++k) drawBar(panel, frame, k, ComponentArrangement::Overlaid);
  panel.setDrawWidth(look_.curve.lineWidth);
  if (look_.centreTick) drawCentreTick(panel, frame, *look_.centreTick);
  beginCurve(panel, frame.left, frame.bottom, curveDot);
  for (int d = -kInitialCurveSteps; d <= kInitialCurveSteps; ++d) {
    const double b = kInitialCurveBinsPerStep * d;
    drawCurveTo(panel, frame.curveX(b), frame.countY(A_ * gaussian(b, v0_ * v0_)), look_.curve.colour);
  }
  drawLabels(panel, frame, Distribution::Initial);
}

}  // namespace gas
