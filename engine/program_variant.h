#pragma once

#include <string_view>

namespace gas {

// What the y = LY wall is: a fixed wall, or the piston that moves with velocity vp.
enum class TopWall { Fixed, Piston };

// How placeMolecules() places the molecules and gives them their starting velocities.
enum class Placement {
  EqualSpeedRandomDirection,  // speed v0, uniform direction, left of the dividing wall
  AllRightward,               // velocity (v0, 0), the left placementWidthFraction of the box
  Thermal,                    // two-dimensional Maxwell speeds, uniform direction, whole box
};

// The handful of points in which the programs' engines differ; everything else is shared. Each program
// defines its own in its folder.
struct ProgramVariant {
  std::string_view name;         // the program's name on the runner's command line and in its reports
  double never;                  // event time stored when no event is known
  TopWall topWall;
  bool hasDividingWall;          // the right wall starts in the middle and can be broken
  Placement placement;
  double placementWidthFraction; // share of the box width used for placement (right-wall programs)
  double v0;                     // speed scale of the starting velocities
  double r;                      // radius for placement and for picking a molecule with the mouse
  int startCount;                // molecule count when the program starts
  int frameMultiplier;           // a redraw every frameMultiplier * dt of simulated time
  bool dropsFrameOvershoot;      // the frame countdown restarts from a full period at each redraw
  double dtReferenceCount;       // timeStep: dt = (N / dtReferenceCount)^0.4 * dtAtReference * speed factor
  double dtAtReference;
  int snapshotSlots;             // velocity snapshot ring size (0: no snapshots)
  int snapshotPeriod;            // a snapshot every snapshotPeriod redraws
  bool singlePrecisionSpeedFactor;  // the speed factor is kept as a single-precision number
};

}  // namespace gas
