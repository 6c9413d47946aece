#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/colour.h"

namespace gas {

// Which distribution a display shows: the one the run started from, or the one now.
enum class Distribution { Initial, Current };

// The figures of a display's counting that a program's curve is made from.
struct HistogramFigures {
  double v0;               // the speed scale of the starting velocities
  double amplitude;        // the theoretical curve's height at v = 0, in counts
  double meanSquareSpeed;  // the mean of vx^2 + vy^2 over the molecules counted
};

// A Gaussian over the bars: its height at v = 0 in counts, the mean square of v that sets its width, its
// colour and the colour of the dot it starts from.
struct HistogramGaussian {
  double amplitude;
  double meanSquare;
  Colour colour, dot;
};

// What a program adds to its histogram; a program names only the hooks it has.
struct HistogramHooks {
  // The label's lines for a display of the distribution; none for no label.
  std::function<std::vector<std::string>(Distribution)> labelLines{};
  // Called when a display reaches its labels, before they are printed.
  std::function<void(Distribution)> beforeLabels{};
  // Called when a display's theoretical curve is finished: a curve to draw after it over the same steps,
  // or none to end the display.
  std::function<std::optional<HistogramGaussian>(Distribution, const HistogramFigures&)> secondCurve{};
};

}  // namespace gas
