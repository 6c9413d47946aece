#pragma once

#include "core/colour.h"
#include "core/histogram_look.h"

namespace corvale {

// One panel in pixels: the x and y components of each bin stacked in blue and green under the cyan curve,
// a magenta mark at v = 0; bins an eighth of v0 wide.
inline const gas::HistogramLook kHistogram{
    .binWidthPerV0 = 2.5 / 20,
    .countsPerMolecule = 9.0 / 20,
    .countScale = 2.3,
    .coordinates = gas::HistogramCoordinates::Pixels,
    .bars = gas::ComponentBars{.x = {17, 17, 255}, .y = {17, 255, 17}},
    .lastBar = 19,
    .barLineWidth = 1,
    .curve = {.firstStep = -80, .binsPerStep = 0.25, .lineWidth = 2, .colour = {0, 255, 255}, .dot = {0, 255, 255}},
    .centreTick = gas::Colour{255, 0, 255},
    .label = {.x = 0.1, .y = 0.5, .points = 12, .colour = {255, 255, 255}},
};

// The initial distribution drawn at once starts its curve from a green dot.
constexpr gas::Colour kInitialCurveDot{0, 255, 0};

}  // namespace corvale
