#pragma once

#include "engine/program_variant.h"

namespace lunsett {

// Lunsett's engine: the dividing wall, and every molecule starting at one speed in the left chamber.
inline constexpr gas::ProgramVariant kVariant{
    .name = "lunsett",
    .never = 1e20,
    .topWall = gas::TopWall::Fixed,
    .hasDividingWall = true,
    .placement = gas::Placement::EqualSpeedRandomDirection,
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
    .singlePrecisionSpeedFactor = false,
};

}  // namespace lunsett
