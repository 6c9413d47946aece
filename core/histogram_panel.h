#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/gas_state.h"
#include "engine/velocity_snapshots.h"
#include "core/histogram_hooks.h"
#include "core/histogram_look.h"
#include "core/picture_box.h"

namespace gas {

// What a display counts, read when it starts.
struct HistogramInput {
  const GasState& gas;                 // N molecules
  const VelocitySnapshots& snapshots;  // slots 1..K are counted
  std::int64_t runCounter;             // while 0 only the first slot is counted
  double v0;                           // the speed scale of the starting velocities
};

// The picture boxes the two distributions are drawn in; a window with one panel names it for both.
struct HistogramPanels {
  PictureBox& initial;
  PictureBox& current;
};

// The speed-distribution histogram: the velocity components of the snapshots binned, the bars scaled to
// the panel, the equilibrium Gaussian of one component drawn over them, and a label. A display is drawn one
// step a call, one bar or one curve segment, so that it builds up while the molecules move.
class HistogramPanel {
 public:
  enum class State { Idle, Requested, Bars, LabelsDue, Curve, SecondCurve };

  static constexpr int kMaxBin = 100;  // the count tables hold bins -100..100
  static constexpr int kShownBins = 20;  // bins -20..20 are drawn

  // background: the molecule box's.
  HistogramPanel(const HistogramLook& look, HistogramPanels panels, Colour background, HistogramHooks hooks);

  // A display is wanted: it starts at the next step, from the beginning even if one is under way in the same
  // panel; one under way in another panel is finished first.
  void request();
  // One step of the display: counting and clearing the panel of the distribution shown when requested, then
  // a bar, the labels or a curve segment; nothing when idle.
  void step(Distribution shown, const HistogramInput& input);
  // The initial distribution, whole, in one call, its curve starting from a dot in curveDot; the display
  // state is left alone.
  void drawInitialAtOnce(const HistogramInput& input, Colour curveDot);
  // Back to idle, with nothing under way (a new run is prepared).
  void reset();

  State state() const { return state_; }
  // The distribution of the display under way, or of the last one.
  Distribution shownDistribution() const { return shown_; }
  // Whether a display has started since the last reset.
  bool started() const { return started_; }

  // The figures of the last counting.
  int snapshotsCounted() const { return K_; }
  int cmax() const { return cmax_; }
  double amplitude() const { return A_; }
  double meanSquareSpeed() const { return meanSquareSpeed_; }
  int xCount(int bin) const;
  int yCount(int bin) const;
  int totalCount(int bin) const;

 private:
  struct Frame;
  // How a bin's x and y components stand: the y part under the x part, or both on the bottom edge with
  // the y bar drawn over the x bar.
  enum class ComponentArrangement { Stacked, Overlaid };

  // A display that a request cut short: the distribution it showed, and how far it had come.
  struct Interrupted {
    Distribution shown;
    State state;
    int step;
  };
  void finishInterrupted(const Interrupted& display, const HistogramInput& input);
  PictureBox& panelFor(Distribution shown) const;
  void prepareCall(PictureBox& panel) const;
  Frame frameOf(PictureBox& panel) const;
  int snapshotsInUse(const HistogramInput& input) const;
  void count(PictureBox& panel, const HistogramInput& input);
  void drawBar(PictureBox& panel, const Frame& frame, int bin, ComponentArrangement arrangement) const;
  void drawLabels(PictureBox& panel, const Frame& frame, Distribution shown);
  void drawCentreTick(PictureBox& panel, const Frame& frame, Colour colour) const;
  void beginCurve(PictureBox& panel, double x, double y, Colour dot);
  void drawCurveTo(PictureBox& panel, double x, double y, Colour colour);
  double gaussian(double bin, double meanSquare) const;
  HistogramGaussian theoreticalCurve() const;
  void finishCurve(PictureBox& panel, const Frame& frame);

  const HistogramLook& look_;
  HistogramPanels panels_;
  Colour background_;
  HistogramHooks hooks_;
  State state_ = State::Idle;
  std::optional<Interrupted> interrupted_;
  int step_ = 0;
  Distribution shown_ = Distribution::Initial;
  bool started_ = false;
  int K_ = 0;
  int cmax_ = 0;
  double A_ = 0;
  double w_ = 0;
  double v0_ = 1;
  double meanSquareSpeed_ = 0;
  std::array<int, 2 * kMaxBin + 1> xCounts_{}, yCounts_{}, totalCounts_{};
  HistogramGaussian curve_{};  // the curve being drawn
  double penX_ = 0;  // where the pen stands: a curve segment runs from here
  double penY_ = 0;
};

}  // namespace gas
