#pragma once

#include <cmath>
#include <optional>

#include "core/colour.h"
#include "core/histogram_hooks.h"
#include "core/histogram_look.h"

namespace brisken {

// Two panels in a user scale over the bins: all components of a bin in one green outlined bar under the
// cyan curve; bins a fifth of v0 wide.
inline const gas::HistogramLook kHistogram{
    .binWidthPerV0 = 4.0 / 20,
    .countsPerMolecule = 10.0 / 20,
    .countScale = 0.6,
    .coordinates = gas::HistogramCoordinates::UserScale,
    .bars = gas::OutlinedBars{.all = {0, 255, 0}},
    .lastBar = 20,
    .barLineWidth = 2,
    .curve = {.firstStep = -100, .binsPerStep = 0.2, .lineWidth = 2, .colour = {0, 255, 255}, .dot = {0, 255, 255}},
    .label = {.x = 26.0 / 40,  // bin 6 of -20..20
              .y = 0.2,        // 0.8 of cmax above the bottom edge
              .points = 12,
              .colour = {255, 255, 255}},
};

// The curve at the measured temperature, darker green, from a green dot.
constexpr gas::Colour kTemperatureCurveColour{0, 221, 0};
constexpr gas::Colour kTemperatureCurveDot{0, 255, 0};

// Once the volume has changed, the current distribution gets a second curve: the Maxwell Gaussian at the
// measured temperature, with the same area as the one at the start temperature and its width set by the
// measured mean square speed, so that after a compression it is lower and wider and the bars follow it.
inline std::optional<gas::HistogramGaussian> temperatureCurve(gas::Distribution shown,
                                                             const gas::HistogramFigures& counted,
                                                             bool volumeChanged) {
  if (shown != gas::Distribution::Current || !volumeChanged || !(counted.meanSquareSpeed > 0)) return std::nullopt;
  return gas::HistogramGaussian{
      .amplitude = counted.amplitude * std::sqrt(counted.v0 * counted.v0 / counted.meanSquareSpeed),
      .meanSquare = counted.meanSquareSpeed,
      .colour = kTemperatureCurveColour,
      .dot = kTemperatureCurveDot,
  };
}

}  // namespace brisken
