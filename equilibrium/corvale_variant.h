#pragma once

#include "engine/program_variant.h"

namespace corvale {

// Corvale's engine: every molecule starting rightward in the left of the box, and velocity snapshots for
// the histogram.
inline constexpr gas::ProgramVariant kVariant{
    .name = "corvale",
    .never = 1e10,
    .topWall = gas::TopWall::Fixed,
    .hasDividingWall = false,
    .placement = gas::Placement::AllRightward,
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
    .singlePrecisionSpeedFactor = false,
};

}  // namespace corvale
