#include "csv_output.h"

#include "number_text.h"

namespace gas {

void write_trace_header(std::ostream& out) { out << "sim_time,LY,fraction_left,mean_square_speed,events\n"; }

void write_trace_line(std::ostream& out, const RedrawSample& s) {
  out << number_text(s.simTime) << ',' << number_text(s.LY) << ',' << number_text(s.fractionLeft) << ','
      << number_text(s.meanSquareSpeed) << ',' << s.events << '\n';
}

void write_velocities(std::ostream& out, const std::vector<Velocity>& velocities) {
  out << "vx,vy\n";
  for (const Velocity& v : velocities) out << number_text(v.vx) << ',' << number_text(v.vy) << '\n';
}

}  // namespace gas
