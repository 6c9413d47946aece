#pragma once

#include "core/histogram_variant.h"

namespace brisken {

// Two panels in a user scale over the bins: all components of a bin in one green outlined bar under the
// cyan curve; bins a fifth of v0 wide; after a volume change a second, darker green curve at the measured
// temperature.
inline const gas::HistogramVariant kHistogram{
    .binWidthPerV0 = 4.0 / 20,
    .countsPerMolecule = 10.0 / 20,
    .countScale = 0.6,
    .coordinates = gas::HistogramCoordinates::UserScale,
    .bars = gas::HistogramBars::AllComponentsOutlined,
    .lastBar = 20,
    .curveFirstStep = -100,
    .curveBinsPerStep = 0.2,
    .centreTick = false,
    .initialAtOnce = false,
    .secondCurve = true,
    .barLineWidth = 2,
    .curveLineWidth = 2,
    .labelX = 26.0 / 40,  // bin 6 of -20..20
    .labelY = 0.2,        // 0.8 of cmax above the bottom edge
    .labelPoints = 12,
    .xBar = {},
    .yBar = {},
    .allBar = {0, 255, 0},
    .tick = {},
    .curve = {0, 255, 255},
    .curveDot = {0, 255, 255},
    .initialCurveDot = {},
    .secondCurveColour = {0, 221, 0},
    .secondCurveDot = {0, 255, 0},
    .label = {255, 255, 255},
};

}  // namespace brisken
