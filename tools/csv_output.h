#pragma once

#include <ostream>
#include <vector>

#include "tools/experiment.h"

namespace gas {

// The per-redraw trace: a header line, then one line per redraw.
void writeTraceHeader(std::ostream& out);
void writeTraceLine(std::ostream& out, const RedrawSample& sample);

// A header line, then `vx,vy` of each molecule in index order.
void writeVelocities(std::ostream& out, const std::vector<Velocity>& velocities);

}  // namespace gas
