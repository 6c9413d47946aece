/*
 * Writes one experiment's result as a single JSON object, in this order: the setup, the actions,
 * the event and impulse counts, the conservation checks, the accuracy checks and the timings.
 * Tallies kept per wall become nested objects keyed by wall code. Ratios such as the relative
 * energy change and the event rates are worked out here from the result's fields. Any ratio that
 * comes out non-finite, for example from a zero denominator, is written as null by the writer.
 */
#include "tools/experiment_report.h"

#include <cmath>
#include <string>

#include "tools/json_writer.h"

namespace gas {

namespace {

// Written beside wall_seconds, so the JSON itself says which stretch the timings cover and that
// the redraw measurements fall inside it.
constexpr std::string_view kWallSecondsCovers =
    "steady clock over the pass loop: every pass, the actions and the measurements at redraws; "
    "placement, the initial event table and output excluded; cpu_seconds is the processor time of the same "
    "stretch, redraw_measurement_seconds the steady-clock time spent measuring and tracing at redraws";

// Codes run from -1 down to -kWallCount, and wallIndex maps each code to its slot. With four
// walls, for example, the keys are "-1" to "-4" in that order.
template <typename T>
void perWall(JsonWriter& json, std::string_view name, const std::array<T, kWallCount>& tally) {
  json.key(name);
  json.beginObject();
  for (int code = -1; code >= -kWallCount; --code) json.member(std::to_string(code), tally[wallIndex(code)]);
  json.endObject();
}

// Each record becomes one object in the records' order, giving the action's name, the time it was
// requested for and the time it was applied.
void actions(JsonWriter& json, const std::vector<ActionRecord>& records) {
  json.key("actions");
  json.beginArray();
  for (const ActionRecord& record : records) {
    json.beginObject();
    json.member("action", actionName(record.requested.action));
    json.member("at", record.requested.time);
    json.member("applied_at", record.appliedAt);
    json.endObject();
  }
  json.endArray();
}

}  // namespace

void writeExperimentJson(std::ostream& out, const ExperimentResult& r) {
  JsonWriter json(out);
  json.beginObject();
  json.member("program", r.program->variant->name);
  json.member("n", r.n);
  json.member("seed", r.seed);
  json.pairMember("box_px", r.box.width, r.box.height);
  json.member("speed", r.speed);
  json.member("LX", r.LX);
  json.member("LY", r.LY);
  json.member("LY0", r.LY0);
  json.member("LXW", r.LXW);
  json.member("dt", r.dtFinal);
  json.member("dt_initial", r.dtInitial);
  actions(json, r.actions);

  json.member("sim_time", r.simTime);
  json.member("passes", r.passes);
  json.member("redraws", r.redraws);
  json.member("events", r.events);
  json.member("pair_collisions", r.pairCollisions);
  perWall(json, "wall_collisions", r.wallCollisions);
  perWall(json, "wall_impulse", r.wallImpulse);
  json.member("pair_impulse", r.pairImpulse);
  json.member("piston_stops", r.pistonStops);

  json.member("kinetic_energy_initial", r.kineticEnergyInitial);
  json.member("kinetic_energy_final", r.kineticEnergyFinal);
  // The relative change is (final − initial) / initial: for example, 100 then 100.5 gives 0.005.
  json.member("kinetic_energy_relative_change",
              (r.kineticEnergyFinal - r.kineticEnergyInitial) / r.kineticEnergyInitial);
  json.pairMember("momentum_final", r.momentumFinal.px, r.momentumFinal.py);
  json.member("mean_square_speed_final", r.meanSquareSpeedFinal);
  json.member("fraction_left_final", r.fractionLeftFinal);
  // The share on the left depends on the variant, so the rule that was applied is written
  // alongside it.
  json.member("fraction_left_rule", r.program->variant->hasDividingWall ? "x < LXW" : "x < LX/2");

  json.member("min_pair_distance", r.minPairDistance);
  json.member("max_wall_excursion", r.maxWallExcursion);
  json.member("negative_event_times", r.negativeEventTimes);
  json.member("most_negative_event_time", r.mostNegativeEventTime);

  json.member("wall_seconds", r.wallSeconds);
  json.member("wall_seconds_covers", kWallSecondsCovers);
  json.member("cpu_seconds", r.cpuSeconds);
  json.member("redraw_measurement_seconds", r.redrawMeasurementSeconds);
  // Each rate divides the event count by one of the timings.
  json.member("events_per_second", r.events / r.wallSeconds);
  json.member("events_per_cpu_second", r.events / r.cpuSeconds);
  // This rate leaves out the time spent measuring at redraws: for example, 1e6 events over 10 s,
  // with 2 s of that spent measuring, gives 125000.
  json.member("events_per_second_without_redraw_measurements",
              r.events / (r.wallSeconds - r.redrawMeasurementSeconds));
  json.endObject();
}

}  // namespace gas
