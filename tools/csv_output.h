#pragma once

#include <ostream>
#include <vector>

#include "experiment.h"

namespace gas {

// The per-redraw trace: a header line, then one line per redraw.
void write_trace_header(std::ostream& out);
void write_trace_line(std::ostream& out, const RedrawSample& sample);

// A header line, then `vx,vy` of each molecule in index order.
void write_velocities(std::ostream& out, const std::vector<Velocity>& velocities);

}  // namespace gas
