/*
 * Holds each program's fixed parameters as constant tables and maps a Program value to its table,
 * so every engine setting for a program is read from here.
 */
#include "engine/program_variant.h"

namespace gas {

namespace {

// Brisken keeps its radius in single precision.
constexpr double kSinglePrecisionRadius = static_cast<double>(0.49f);

// Molecule-box interiors: the outer sizes of the three windows' boxes less a 2-pixel border on each side.
constexpr ProgramVariant kLunsett{
    .program = Program::Lunsett,
    .name = "lunsett",
    .never = 1e20,
    .topWall = TopWall::Fixed,
    .hasDividingWall = true,
    .placement = Placement::EqualSpeedRandomDirection,
    .placementWidthFraction = 1.0,
    .v0 = 1.0,
    .r = 0.49,
    .startCount = 10,
    .frameMultiplier = 5,
    .dropsFrameOvershoot = false,
    .dtReferenceCount = 60.0,
    .dtAtReference = 0.01,
    .snapshotSlots = 0,
    .snapshotPeriod = 0,
    .box = {818, 543},
};

// Its never of 1e10 is the sentinel that configureBox copies into the state, against which event
// times are compared; molecules start moving rightward within the left 0.6 of the box.
constexpr ProgramVariant kCorvale{
    .program = Program::Corvale,
    .name = "corvale",
    .never = 1e10,
    .topWall = TopWall::Fixed,
    .hasDividingWall = false,
    .placement = Placement::AllRightward,
    .placementWidthFraction = 0.6,
    .v0 = 1.2,
    .r = 0.49,
    .startCount = 150,
    .frameMultiplier = 4,
    .dropsFrameOvershoot = false,
    .dtReferenceCount = 50.0,
    .dtAtReference = 0.003,
    .snapshotSlots = 20,
    .snapshotPeriod = 9,
    .box = {777, 513},
};

// The only table with a piston and a thermal start; its widened 0.49f radius feeds
// minimumPlacementDistance and pistonBoxHeightPx.
constexpr ProgramVariant kBrisken{
    .program = Program::Brisken,
    .name = "brisken",
    .never = 1e20,
    .topWall = TopWall::Piston,
    .hasDividingWall = false,
    .placement = Placement::Thermal,
    .placementWidthFraction = 1.0,
    .v0 = 1.0,
    .r = kSinglePrecisionRadius,
    .startCount = 150,
    .frameMultiplier = 2,
    .dropsFrameOvershoot = true,
    .dtReferenceCount = 50.0,
    .dtAtReference = 0.005,
    .snapshotSlots = 10,
    .snapshotPeriod = 2,
    .box = {780, 520},
};

}  // namespace

// The reference is to static constant storage, so it stays valid for the whole run.
const ProgramVariant& variant(Program program) {
  switch (program) {
    case Program::Lunsett: return kLunsett;
    case Program::Corvale: return kCorvale;
    case Program::Brisken: return kBrisken;
  }
  // Reached only for a value outside the three enumerators, such as a cast integer.
  return kLunsett;
}

}  // namespace gas
