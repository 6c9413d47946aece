#pragma once

#include "core/colour.h"

#include "engine/gas_state.h"
#include "free_expansion/lunsett_colours.h"
#include "engine/random_source.h"
#include "core/text_panel.h"

namespace lunsett {

// The fraction of molecules still left of the dividing line, plotted in the upper panel against simulated
// time once the wall is gone. Time runs from 0 at the left edge to 1000 at the right edge and the fraction
// from 1 at the top to 0 at the bottom, with a reference line at one half; when the curve passes the right
// edge the panel is wiped and a new curve starts at time 0.
class FractionGraph {
 public:
  static constexpr double kTimeSpan = 1000;
  static constexpr double kReferenceFraction = 0.5;
  static constexpr int kLineWidth = 2;
  // While the wall stands every sample draws and discards this many random numbers, a fixed amount of
  // work per frame.
  static constexpr int kDiscardedRandomNumbers = 4000;

  FractionGraph(gas::TextPanel& picA, gas::RandomSource& random) : picA_(picA), random_(random) {}

  // One sample per frame; elapsed is the simulated time since the previous sample.
  void showFraction(const gas::GasState& gas, bool wallBroken, double elapsed);

  // Share of molecules 1..N whose centre is strictly left of LXW; a centre on the line counts as right.
  static double fractionOnTheLeft(const gas::GasState& gas);

  gas::Colour col_back;                   // the molecule box's background, which the graph takes over
  gas::Colour col_graph = colours::gold;  // line colour of later segments
  bool graph_reset = true;           // the next sample wipes the panel and starts a new curve
  double t_last = 0;                 // time and fraction of the last plotted point
  double f_last = 0;

 private:
  gas::TextPanel& picA_;
  gas::RandomSource& random_;
};

}  // namespace lunsett
