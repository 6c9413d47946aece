#pragma once

#include "engine/program_variant.h"

namespace brisken {

// Brisken keeps its radius in single precision.
inline constexpr double kSinglePrecisionRadius = static_cast<double>(0.49f);

// Brisken's engine: the piston as the top wall, and a thermal start over the whole box.
inline constexpr gas::ProgramVariant kVariant{
    .name = "brisken",
    .never = 1e20,
    .topWall = gas::TopWall::Piston,
    .hasDividingWall = false,
    .placement = gas::Placement::Thermal,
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
    .singlePrecisionSpeedFactor = true,
};

}  // namespace brisken
