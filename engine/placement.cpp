#include "engine/placement.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/table_repairs.h"

namespace gas {

namespace {

// Share of a range that a candidate coordinate spans.
constexpr double kRangeShare = 0.99;

double squaredDistance(const GasState& gas, int i, int j) {
  const double dx = gas.x[i] - gas.x[j];
  const double dy = gas.y[i] - gas.y[j];
  return dx * dx + dy * dy;
}

bool tooClose(const ProgramVariant& v, double d2) {
  const double r = v.r;
  switch (v.placement) {
    case Placement::Thermal: return 1.2 * (2 * r) * (2 * r) > d2;
    case Placement::AllRightward: return 1.5 * (2 * r) * (2 * r) >= d2;
    case Placement::EqualSpeedRandomDirection: return 4.5 * r * r > d2;
  }
  return true;
}

bool clashesWithPlaced(const GasState& gas, const ProgramVariant& v, int i) {
  for (int j = 1; j < i; ++j) {
    if (tooClose(v, squaredDistance(gas, i, j))) return true;
  }
  return false;
}

// Equal-speed candidates span 0.99 of the chamber, which would reach past the far walls of a chamber
// narrower than 49 diameters; the span is cut so that a centre stays r inside them, as at x = 0.
double chamberSpan(double limit, double r) { return std::min(kRangeShare * limit, limit - 2 * r); }

void placeEqualSpeed(GasState& gas, const ProgramVariant& v, RandomSource& random, int i) {
  const double r = v.r;
  const double spanX = chamberSpan(gas.LXW, r);
  const double spanY = chamberSpan(gas.LY, r);
  const double twoPi = 8.0 * std::atan(1.0);
  do {
    gas.x[i] = r + random.uniform() * spanX;
    gas.y[i] = r + random.uniform() * spanY;
    const double theta = random.uniform() * twoPi;
    gas.vx[i] = v.v0 * std::cos(theta);
    gas.vy[i] = v.v0 * std::sin(theta);
  } while (clashesWithPlaced(gas, v, i));
}

void placeRightward(GasState& gas, const ProgramVariant& v, RandomSource& random, int i) {
  const double r = v.r;
  const double width = v.placementWidthFraction * gas.LX;
  do {
    gas.x[i] = r + (width - r) * kRangeShare * random.uniform();
    gas.y[i] = r + (gas.LY - r) * kRangeShare * random.uniform();
  } while (clashesWithPlaced(gas, v, i));
  gas.vx[i] = v.v0;
  gas.vy[i] = 0;
}

void placeThermal(GasState& gas, const ProgramVariant& v, RandomSource& random, int i) {
  const double r = v.r;
  do {
    gas.x[i] = r + random.uniform() * kRangeShare * (gas.LX - 2 * r);
    gas.y[i] = r + random.uniform() * kRangeShare * (gas.LY - 2 * r);
  } while (clashesWithPlaced(gas, v, i));
  const float s = thermalSpeedFactor(random.uniform());
  const float theta = static_cast<float>(random.uniform() * 2.0 * std::numbers::pi);
  gas.vx[i] = s * v.v0 * std::cos(theta);
  gas.vy[i] = s * v.v0 * std::sin(theta);
}

}  // namespace

float thermalSpeedFactor(double u) {
  // 1 - u is taken before the rounding to single precision: a u within 2^-25 of 1 would round to 1 and
  // give an infinite speed.
  return std::sqrt(-std::log(static_cast<float>(1.0 - u)));
}

double minimumPlacementDistance(const ProgramVariant& v) {
  const double r = v.r;
  switch (v.placement) {
    case Placement::Thermal: return std::sqrt(1.2) * 2 * r;
    case Placement::AllRightward: return std::sqrt(1.5) * 2 * r;
    case Placement::EqualSpeedRandomDirection: return std::sqrt(4.5) * r;
  }
  return 1.0;
}

void placeMolecules(GasState& gas, const ProgramVariant& v, RandomSource& random) {
  for (int i = 1; i <= gas.N; ++i) {
    switch (v.placement) {
      case Placement::EqualSpeedRandomDirection: placeEqualSpeed(gas, v, random, i); break;
      case Placement::AllRightward: placeRightward(gas, v, random, i); break;
      case Placement::Thermal: placeThermal(gas, v, random, i); break;
    }
  }
  rebuildEventTable(gas);
}

}  // namespace gas
