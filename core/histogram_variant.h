#pragma once

#include "core/colour.h"

namespace gas {

// Where a histogram panel draws: in pixels, with the bar pitch and centre worked out from the panel's
// interior, or in a user scale that runs over the bins across and over the counts up.
enum class HistogramCoordinates { Pixels, UserScale };

// What a bar shows: the x and the y components of a bin stacked, filled, in two colours; or all components
// of a bin together as one outlined bar.
enum class HistogramBars { StackedComponents, AllComponentsOutlined };

// What differs between the programs' speed-distribution histograms; everything else is one drawing.
struct HistogramVariant {
  double binWidthPerV0;          // bin width w = binWidthPerV0 * v0
  double countsPerMolecule;      // cmax before the snapshots are counted: round(countsPerMolecule * N)
  double countScale;             // cmax = round(K * cmax * countScale)
  HistogramCoordinates coordinates;
  HistogramBars bars;
  int lastBar;                   // bars run from bin -20 to this bin
  int curveFirstStep;            // the curve runs over steps curveFirstStep .. -curveFirstStep - 1,
  double curveBinsPerStep;       // each step curveBinsPerStep bins on
  bool centreTick;               // a short mark at v = 0 on the bottom edge
  bool initialAtOnce;            // the initial distribution can be drawn whole in one call
  bool secondCurve;              // after a volume change, the curve at the measured temperature follows
  int barLineWidth;
  int curveLineWidth;
  double labelX;                 // the label's top-left, as shares of the panel's interior
  double labelY;
  double labelPoints;
  Colour xBar, yBar, allBar, tick;
  Colour curve, curveDot;              // the curve and the dot it starts from
  Colour initialCurveDot;              // the dot of the curve drawn with the initial distribution at once
  Colour secondCurveColour, secondCurveDot;
  Colour label;
};

}  // namespace gas
