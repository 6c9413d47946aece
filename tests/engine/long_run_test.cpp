#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <sstream>
#include <string>

#include "tests/engine/engine_test_support.h"
#include "engine/run_loop.h"

namespace gas {
namespace {

constexpr int kFullCount = 200;
constexpr std::int64_t kEvents = 100000;
// Overlaps and energy are checked every few passes: a missed collision would leave a pair overlapping for
// many more.
constexpr int kPeriodicCheck = 25;
// Centres may sit beyond a wall or inside each other by rounding only.
constexpr double kRounding = 1e-9;
// Each pair collision changes the kinetic energy by b^2 (|d|^2 - 1); the contact distance |d| is 1 only up
// to the rounding the positions gather in the steps since the prediction (|d|^2 - 1 ~ 1e-12, slightly
// more often positive than negative). Wall reflections are exact. After 1e5 events the relative drift is
// a few 1e-12, up to 2e-11 in Corvale.
constexpr double kEnergyDrift = 1e-10;

enum class Setup { None, BreakWall, CyclePiston };

struct LongRunCase {
  const char* name;
  Program program;
  Setup setup;
  bool energyConserved;
};

class LongRun : public ::testing::TestWithParam<LongRunCase> {};

// Runs the real loop over 1e5 events with N = 200: no centre leaves the box, no pair overlaps, every pair
// collision conserves momentum, and where no wall moves the kinetic energy stays what it was.
TEST_P(LongRun, KeepsTheGasPhysical) {
  const LongRunCase& c = GetParam();
  GasState gas = test::placedGas(c.program, kFullCount, 53);
  RunLoop loop(variant(c.program), gas);
  loop.prepare(1.0);
  if (c.setup == Setup::BreakWall) {
    for (int p = 0; p < 100; ++p) loop.pass();
    loop.breakDividingWall();
  }

  std::array<double, kMaxMolecules + 1> vxBefore{}, vyBefore{};
  auto remember = [&] {
    vxBefore = gas.vx;
    vyBefore = gas.vy;
  };
  std::string momentumFault;
  std::int64_t pairEvents = 0;
  loop.hooks.eventResolved = [&](const ResolvedEvent& e) {
    if (e.j <= 0) return;
    ++pairEvents;
    const double px = vxBefore[e.i] + vxBefore[e.j], py = vyBefore[e.i] + vyBefore[e.j];
    const double scale = std::hypot(vxBefore[e.i], vyBefore[e.i]) + std::hypot(vxBefore[e.j], vyBefore[e.j]);
    const double dpx = gas.vx[e.i] + gas.vx[e.j] - px, dpy = gas.vy[e.i] + gas.vy[e.j] - py;
    if (momentumFault.empty() && std::hypot(dpx, dpy) > 1e-14 * scale) {
      std::ostringstream m;
      m << "collision " << e.i << "/" << e.j << " changed the pair's momentum by (" << dpx << ", " << dpy << ")";
      momentumFault = m.str();
    }
  };

  const long double energyAtStart = test::kineticEnergy(gas);
  double worstDrift = 0;
  remember();
  while (loop.resolvedEvents() < kEvents) {
    ASSERT_LT(loop.passes(), test::kPassLimit);
    loop.pass();
    ASSERT_TRUE(momentumFault.empty()) << momentumFault;
    ASSERT_TRUE(test::centresInside(gas, kRounding)) << "pass " << loop.passes();
    if (loop.passes() % kPeriodicCheck == 0) {
      ASSERT_TRUE(test::centresApart(gas, 1 - kRounding)) << "pass " << loop.passes();
      const double drift = static_cast<double>(std::fabs(test::kineticEnergy(gas) / energyAtStart - 1));
      worstDrift = std::max(worstDrift, drift);
    }
    if (c.setup == Setup::CyclePiston && gas.vp == 0) loop.pistonCommand();
    remember();
  }
  EXPECT_GT(pairEvents, kEvents / 2);
  if (c.energyConserved) {
    EXPECT_LT(worstDrift, kEnergyDrift);
    RecordProperty("worstEnergyDrift", ::testing::PrintToString(worstDrift));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Programs, LongRun,
    ::testing::Values(LongRunCase{"LunsettBeforeTheBreak", Program::Lunsett, Setup::None, true},
                      LongRunCase{"LunsettAfterTheBreak", Program::Lunsett, Setup::BreakWall, true},
                      LongRunCase{"Corvale", Program::Corvale, Setup::None, true},
                      LongRunCase{"BriskenPistonAtRest", Program::Brisken, Setup::None, true},
                      LongRunCase{"BriskenPistonCycling", Program::Brisken, Setup::CyclePiston, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gas
