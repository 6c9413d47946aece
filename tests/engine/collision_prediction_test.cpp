#include <gtest/gtest.h>

#include "collision_prediction.h"

namespace gas {
namespace {

struct PairCase {
  const char* name;
  double xi, yi, vxi, vyi, xj, yj, vxj, vyj;
  bool collides;
  double time;
};

class PairPrediction : public ::testing::TestWithParam<PairCase> {};

TEST_P(PairPrediction, StoresOnlyRealApproaches) {
  const PairCase& c = GetParam();
  GasState gas(variant(Program::Corvale));
  gas.N = 2;
  gas.x[1] = c.xi; gas.y[1] = c.yi; gas.vx[1] = c.vxi; gas.vy[1] = c.vyi;
  gas.x[2] = c.xj; gas.y[2] = c.yj; gas.vx[2] = c.vxj; gas.vy[2] = c.vyj;
  gas.partner[1] = 7;
  uplist(gas, 1);
  if (c.collides) {
    EXPECT_NEAR(gas.t_ij[1], c.time, 1e-15);
    EXPECT_EQ(gas.partner[1], 2);
  } else {
    EXPECT_EQ(gas.t_ij[1], gas.never);
    EXPECT_EQ(gas.partner[1], 7);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PairPrediction,
    ::testing::Values(PairCase{"HeadOnThreeApart", 0, 0, 1, 0, 3, 0, -1, 0, true, 1.0},
                      PairCase{"MovingApart", 0, 0, -1, 0, 3, 0, 1, 0, false, 0},
                      PairCase{"Parallel", 0, 0, 1, 1, 3, 0, 1, 1, false, 0},
                      PairCase{"GrazingAtExactlyOne", 0, 0, 1, 0, 5, 1, 0, 0, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gas
