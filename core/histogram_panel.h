#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/gas_state.h"
#include "engine/velocity_snapshots.h"
#include "core/histogram_variant.h"
#include "core/picture_box.h"

namespace gas {

// What a display counts, read when it starts.
struct HistogramInput {
  const GasState& gas;                 // N molecules
  const VelocitySnapshots& snapshots;  // slots 1..K are counted
  std::int64_t runCounter;             // while 0 only the first slot is counted
  double v0;                           // the speed scale of the starting velocities
};

// What the program adds to its histogram.
struct HistogramHooks {
  // The label's lines for a display on panel z (1-based); none for no label.
  std::function<std::vector<std::string>(int z)> labelLines;
  // Called when a display on panel z reaches its labels, before they are printed.
  std::function<void(int z)> beforeLabels;
  // Whether the volume differs from its start, so that a display on panel 2 draws the second curve.
  std::function<bool()> volumeChanged;
};

// The speed-distribution histogram: the velocity components of the snapshots binned, the bars scaled to
// the panel, the equilibrium Gaussian of one component drawn over them, and a label. A display is drawn one
// step a call, one bar or one curve segment, so that it builds up while the molecules move.
class HistogramPanel {
 public:
  enum class State { Idle, Requested, Bars, LabelsDue, Curve, SecondCurve };

  static constexpr int kMaxBin = 100;  // the count tables hold bins -100..100
  static constexpr int kShownBins = 20;  // bins -20..20 are drawn

  // panels: the picture boxes the displays go to, panel z = 1 first. background: the molecule box's.
  HistogramPanel(const HistogramVariant& variant, std::vector<PictureBox*> panels, Colour background,
                 HistogramHooks hooks);

  // A display is wanted: it starts at the next step, from the beginning even if one is under way in the same
  // panel; one under way in another panel is finished first.
  void request();
  // One step of the display: counting and clearing panel z when requested, then a bar, the labels or a
  // curve segment; nothing when idle.
  void step(int z, const HistogramInput& input);
  // The initial distribution on panel 1, whole, in one call (for variants that draw it at once); the
  // display state is left alone.
  void drawInitialAtOnce(const HistogramInput& input);
  // Back to idle, with nothing under way (a new run is prepared).
  void reset();

  State state() const { return state_; }
  int storedPanel() const { return storedPanel_; }
  // Whether a display has started since the last reset.
  bool shown() const { return shown_; }

  // The figures of the last counting.
  int snapshotsCounted() const { return K_; }
  int cmax() const { return cmax_; }
  double amplitude() const { return A_; }
  double binWidth() const { return w_; }
  double meanSquareSpeed() const { return meanSquareSpeed_; }
  int xCount(int bin) const;
  int yCount(int bin) const;
  int totalCount(int bin) const;

 private:
  struct Frame;
  // How a bin's x and y components stand: the y part under the x part, or both on the bottom edge with
  // the y bar drawn over the x bar.
  enum class ComponentBars { Stacked, Overlaid };

  // A display that a request cut short: the panel it was drawn in, and how far it had come.
  struct Interrupted {
    int panel;
    State state;
    int step;
  };
  void finishInterrupted(const Interrupted& display, const HistogramInput& input);
  PictureBox& panelFor(int z) const;
  void prepareCall(PictureBox& panel) const;
  Frame frameOf(PictureBox& panel) const;
  int snapshotsInUse(const HistogramInput& input) const;
  void count(PictureBox& panel, const HistogramInput& input);
  void drawBar(PictureBox& panel, const Frame& frame, int bin, ComponentBars components) const;
  void drawLabels(PictureBox& panel, const Frame& frame, int z);
  void drawCentreTick(PictureBox& panel, const Frame& frame) const;
  void beginCurve(PictureBox& panel, double x, double y, Colour dot);
  void drawCurveTo(PictureBox& panel, double x, double y, Colour colour);
  double gaussian(double bin, double meanSquare) const;
  bool drawsSecondCurve() const;
  void finishCurve(PictureBox& panel, const Frame& frame);

  const HistogramVariant& variant_;
  std::vector<PictureBox*> panels_;
  Colour background_;
  HistogramHooks hooks_;
  State state_ = State::Idle;
  std::optional<Interrupted> interrupted_;
  int step_ = 0;
  int storedPanel_ = 1;
  bool shown_ = false;
  int K_ = 0;
  int cmax_ = 0;
  double A_ = 0;
  double w_ = 0;
  double v0_ = 1;
  double meanSquareSpeed_ = 0;
  std::array<int, 2 * kMaxBin + 1> xCounts_{}, yCounts_{}, totalCounts_{};
  double penX_ = 0;  // where the pen stands: a curve segment runs from here
  double penY_ = 0;
};

}  // namespace gas
