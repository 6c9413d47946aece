/*
 * Counts the molecules left of LXW and, once the wall is broken, plots that share as one line
 * segment per sample, restarting the panel after the time span.
 */
#include "free_expansion/fraction_graph.h"

namespace lunsett {

double FractionGraph::fractionOnTheLeft(const gas::GasState& gas) {
  int left = 0;
  for (int k = 1; k <= gas.N; ++k) {
    if (gas.x[k] < gas.LXW) ++left;
  }
  return static_cast<double>(left) / gas.N;
}

void FractionGraph::show_fraction(const gas::GasState& gas, bool wallBroken, double elapsed) {
  if (!wallBroken) {
    for (int n = 0; n < kDiscardedRandomNumbers; ++n) random_.uniform();
    return;
  }
  const double f = fractionOnTheLeft(gas);
  gas::PictureBox& box = picA_.box();
  // A reset sample only clears, rescales and draws the half line, then stores the starting point.
  // Example: t_last 995 plus elapsed 10 draws a segment to 1005, and the next sample resets.
  if (graph_reset) {
    box.setBackColor(col_back);
    box.setDrawWidth(kLineWidth);
    picA_.Cls();
    // Fraction f is plotted at y = -f, so that a full left chamber is at the top.
    box.Scale(0, -1, kTimeSpan, 0);
    box.Line(0, -kReferenceFraction, kTimeSpan, -kReferenceFraction, colours::blue);
    t_last = 0;
    f_last = f;
    graph_reset = false;
    return;
  }
  const double t = t_last + elapsed;
  box.Line(t_last, -f_last, t, -f, col_graph);
  t_last = t;
  f_last = f;
  if (t >= kTimeSpan) graph_reset = true;
}

}  // namespace lunsett
