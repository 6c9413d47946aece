#pragma once

#include "core/histogram_variant.h"

namespace corvale {

// One panel in pixels: the x and y components of each bin stacked in blue and green under the cyan curve;
// bins an eighth of v0 wide; the initial distribution drawn at once.
inline const gas::HistogramVariant kHistogram{
    .binWidthPerV0 = 2.5 / 20,
    .countsPerMolecule = 9.0 / 20,
    .countScale = 2.3,
    .coordinates = gas::HistogramCoordinates::Pixels,
    .bars = gas::HistogramBars::StackedComponents,
    .lastBar = 19,
    .curveFirstStep = -80,
    .curveBinsPerStep = 0.25,
    .centreTick = true,
    .initialAtOnce = true,
    .secondCurve = false,
    .barLineWidth = 1,
    .curveLineWidth = 2,
    .labelX = 0.1,
    .labelY = 0.5,
    .labelPoints = 12,
    .xBar = {17, 17, 255},
    .yBar = {17, 255, 17},
    .allBar = {},
    .tick = {255, 0, 255},
    .curve = {0, 255, 255},
    .curveDot = {0, 255, 255},
    .initialCurveDot = {0, 255, 0},
    .secondCurveColour = {},
    .secondCurveDot = {},
    .label = {255, 255, 255},
};

}  // namespace corvale
