#pragma once

#include <string_view>

namespace gas {

// The three teaching programs built on the one engine.
enum class Program { Lunsett, Corvale, Brisken };

// What the y = LY wall is: a fixed wall, or the piston that moves with velocity vp.
enum class TopWall { Fixed, Piston };

// How placeMolecules() places the molecules and gives them their starting velocities.
enum class Placement {
  EqualSpeedRandomDirection,  // Lunsett: speed v0, uniform direction, left chamber
  AllRightward,               // Corvale: velocity (v0, 0), left 60 % of the box
  Thermal,                    // Brisken: two-dimensional Maxwell speeds, uniform direction, whole box
};

// Size in pixels of the interior of a program's molecule box, as its window lays it out.
struct BoxPixels {
  int width;
  int height;
};

// The handful of points in which the three programs' engines differ; everything else is shared.
struct ProgramVariant {
  Program program;
  std::string_view name;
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
  BoxPixels box;                 // interior of the molecule box in the program's window
};

const ProgramVariant& variant(Program program);

}  // namespace gas
