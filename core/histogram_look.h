#pragma once

#include <optional>
#include <variant>

#include "core/colour.h"

namespace gas {

// Where a histogram panel draws: in pixels, with the bar pitch and centre worked out from the panel's
// interior, or in a user scale that runs over the bins across and over the counts up.
enum class HistogramCoordinates { Pixels, UserScale };

// A bin's x and y components in two colours, filled: a display stacks the x part on the y part; the picture
// drawn at once stands both on the bottom edge, the y bar over the x bar.
struct ComponentBars {
  Colour x, y;
};

// All components of a bin together in one outlined bar.
struct OutlinedBars {
  Colour all;
};

using HistogramBars = std::variant<ComponentBars, OutlinedBars>;

// The theoretical curve, drawn a segment a step after the bars.
struct HistogramCurveSteps {
  int firstStep;       // the curve runs over steps firstStep .. -firstStep - 1,
  double binsPerStep;  // each step binsPerStep bins on
  int lineWidth;
  Colour colour, dot;  // the curve and the dot it starts from
};

struct HistogramLabelStyle {
  double x, y;  // the first line's top-left, as shares of the panel's interior
  double points;
  Colour colour;
};

// How a program's speed-distribution histogram counts and looks; everything else is one drawing.
struct HistogramLook {
  double binWidthPerV0;      // bin width w = binWidthPerV0 * v0
  double countsPerMolecule;  // cmax before the snapshots are counted: round(countsPerMolecule * N)
  double countScale;         // cmax = round(K * cmax * countScale)
  HistogramCoordinates coordinates;
  HistogramBars bars;
  int lastBar;  // bars run from bin -20 to this bin
  int barLineWidth;
  HistogramCurveSteps curve;
  std::optional<Colour> centreTick{};  // a short mark at v = 0 on the bottom edge; none if not named
  HistogramLabelStyle label;
};

}  // namespace gas
