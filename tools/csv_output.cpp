/*
 * Writes the runner's CSV files: a trace header and one row per redraw sample, and a velocity
 * table with its own header.
 */
#include "tools/csv_output.h"

#include "tools/number_text.h"

namespace gas {

void writeTraceHeader(std::ostream& out) { out << "sim_time,LY,fraction_left,mean_square_speed,events\n"; }

void writeTraceLine(std::ostream& out, const RedrawSample& s) {
  // Columns follow the header's order; the integer event count is written directly, without
  // numberText.
  out << numberText(s.simTime) << ',' << numberText(s.LY) << ',' << numberText(s.fractionLeft) << ','
      << numberText(s.meanSquareSpeed) << ',' << s.events << '\n';
}

void writeVelocities(std::ostream& out, const std::vector<Velocity>& velocities) {
  out << "vx,vy\n";
  for (const Velocity& v : velocities) out << numberText(v.vx) << ',' << numberText(v.vy) << '\n';
}

}  // namespace gas
