#pragma once

// Shared by the engine tests: gases in the programs' own boxes, and an independent recomputation of the
// event table from scratch (long double, the textbook root) to hold the engine's bookkeeping against.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <sstream>

#include "tests/support/programs.h"
#include "engine/gas_state.h"
#include "engine/piston.h"
#include "engine/placement.h"
#include "engine/random_source.h"
#include "engine/run_loop.h"

namespace gas::test {

// Passes until `done` holds. A fault that stalls the gas or runs it backwards must fail a test, not hang
// it, so the number of passes is bounded.
inline constexpr std::int64_t kPassLimit = 2'000'000;

inline ::testing::AssertionResult runUntil(RunLoop& loop, const std::function<bool()>& done,
                                            std::int64_t maxPasses = kPassLimit) {
  for (std::int64_t p = 0; p < maxPasses && !done(); ++p) loop.pass();
  if (done()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "not reached within " << maxPasses << " passes";
}

// Two event times agree when they differ by less than this share of max(1, |t|): far above the rounding
// that a time collects while it is counted down pass by pass, far below any real difference.
inline constexpr double kTimeTolerance = 1e-9;

// A program's own box with its walls set as the window sets them; the piston at rest at the top.
inline GasState emptyBox(Program program, int n) {
  const ProgramVariant& v = variant(program);
  GasState gas(v);
  configureBox(gas, v, moleculeBox(program));
  if (v.topWall == TopWall::Piston) restPistonAtTop(gas);
  gas.N = n;
  return gas;
}

// A 40 x 30 box, for hand-made cases with the walls at round places; vp is the piston's velocity in
// Brisken.
inline GasState smallBox(Program program, int n, double vp = 0) {
  GasState gas(variant(program));
  gas.N = n;
  gas.LX = 40;
  gas.LY = 30;
  gas.vp = vp;
  return gas;
}

// n molecules placed and started as the program does it, with a fixed seed.
inline GasState placedGas(Program program, int n, std::uint64_t seed) {
  GasState gas = emptyBox(program, n);
  RandomSource random(seed);
  placeMolecules(gas, variant(program), random);
  return gas;
}

inline void put(GasState& gas, int k, double x, double y, double vx, double vy) {
  gas.x[k] = x;
  gas.y[k] = y;
  gas.vx[k] = vx;
  gas.vy[k] = vy;
}

inline long double kineticEnergy(const GasState& gas) {
  long double e = 0;
  for (int k = 1; k <= gas.N; ++k) {
    e += 0.5L * (static_cast<long double>(gas.vx[k]) * gas.vx[k] + static_cast<long double>(gas.vy[k]) * gas.vy[k]);
  }
  return e;
}

inline double meanKineticEnergy(const GasState& gas) { return static_cast<double>(kineticEnergy(gas) / gas.N); }

inline bool timesAgree(long double a, long double b) {
  return std::fabs(a - b) <= kTimeTolerance * std::max(1.0L, std::fabs(b));
}

// The earliest event of one molecule, or of the whole system. `tied` when another candidate comes within
// the tolerance, so that which partner holds it is up to rounding.
struct Prediction {
  long double t = std::numeric_limits<long double>::infinity();
  int i = 0;
  int partner = 0;
  bool tied = false;

  bool found() const { return std::isfinite(t); }
  void offer(long double time, int owner, int code) {
    if (time < t) {
      tied = found() && timesAgree(time, t);
      t = time;
      i = owner;
      partner = code;
    } else if (timesAgree(time, t)) {
      tied = true;
    }
  }
};

// Molecule k's earliest event among its walls and the molecules above it, from the current state.
inline Prediction recomputeEntry(const GasState& gas, int k) {
  using L = long double;
  Prediction p;
  const L x = gas.x[k], y = gas.y[k], vx = gas.vx[k], vy = gas.vy[k];
  if (vx < 0) p.offer(-x / vx, k, kLeftWall);
  if (vx > 0) p.offer((gas.LX - x) / vx, k, kRightWall);
  if (vy < 0) p.offer(-y / vy, k, kBottomWall);
  const L vTop = gas.topWall == TopWall::Piston ? gas.vp : 0.0;
  if (vy > vTop) p.offer((gas.LY - y) / (vy - vTop), k, kTopWall);
  for (int m = k + 1; m <= gas.N; ++m) {
    const L dx = x - gas.x[m], dy = y - gas.y[m];
    const L dvx = vx - gas.vx[m], dvy = vy - gas.vy[m];
    const L b = dx * dvx + dy * dvy;
    if (b >= 0) continue;
    const L v2 = dvx * dvx + dvy * dvy;
    const L disc = b * b - v2 * (dx * dx + dy * dy - 1);
    if (disc <= 0) continue;
    p.offer((-b - std::sqrt(disc)) / v2, k, m);
  }
  return p;
}

// The true next event of the system: the earliest over every wall and every pair.
inline Prediction recomputeNextEvent(const GasState& gas) {
  Prediction next;
  for (int k = 1; k <= gas.N; ++k) {
    const Prediction e = recomputeEntry(gas, k);
    if (!e.found()) continue;
    const bool entryTied = e.tied;
    next.offer(e.t, k, e.partner);
    if (next.i == k && entryTied) next.tied = true;
  }
  return next;
}

// Every entry is the earliest of its molecule's wall events and its events with higher molecules.
inline ::testing::AssertionResult tableMatchesRecomputation(const GasState& gas) {
  for (int k = 1; k <= gas.N; ++k) {
    const Prediction e = recomputeEntry(gas, k);
    const double stored = gas.t_ij[k];
    std::ostringstream where;
    where.precision(17);
    where << "molecule " << k << ": stored t=" << stored << " partner=" << gas.partner[k]
          << ", recomputed t=" << static_cast<double>(e.t) << " partner=" << e.partner;
    // A time of `never` is counted down like any other, so it only stays far above every real time.
    if (!e.found()) {
      if (stored < gas.never / 2) return ::testing::AssertionFailure() << where.str();
      continue;
    }
    if (!timesAgree(stored, e.t)) return ::testing::AssertionFailure() << where.str();
    if (!e.tied && gas.partner[k] != e.partner) return ::testing::AssertionFailure() << where.str();
  }
  return ::testing::AssertionSuccess();
}

// Every centre within [0, LX] x [0, LY], up to `slack`.
inline ::testing::AssertionResult centresInside(const GasState& gas, double slack) {
  for (int k = 1; k <= gas.N; ++k) {
    if (gas.x[k] < -slack || gas.x[k] > gas.LX + slack || gas.y[k] < -slack || gas.y[k] > gas.LY + slack) {
      return ::testing::AssertionFailure() << "molecule " << k << " at (" << gas.x[k] << ", " << gas.y[k]
                                           << ") outside [0, " << gas.LX << "] x [0, " << gas.LY << "]";
    }
  }
  return ::testing::AssertionSuccess();
}

// No two centres closer than `minimum`.
inline ::testing::AssertionResult centresApart(const GasState& gas, double minimum) {
  for (int a = 1; a <= gas.N; ++a) {
    for (int b = a + 1; b <= gas.N; ++b) {
      const double dx = gas.x[a] - gas.x[b], dy = gas.y[a] - gas.y[b];
      if (dx * dx + dy * dy < minimum * minimum) {
        return ::testing::AssertionFailure()
               << "molecules " << a << " and " << b << " are " << std::hypot(dx, dy) << " apart";
      }
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace gas::test
