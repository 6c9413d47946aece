#pragma once

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

namespace gas::testing {

// A screen's device pixels per logical pixel, named for the test's name.
struct DensityCase {
  const char* name;
  double density;
  friend void PrintTo(const DensityCase& c, std::ostream* os) { *os << c.name; }
};

// An ordinary screen, a fractional density (a scaled desktop, a fitted window) and a high-density screen.
inline constexpr std::array<DensityCase, 3> kPixelDensities{
    {{"Single", 1}, {"OneAndAHalf", 1.5}, {"Double", 2}}};

inline std::string densityName(const ::testing::TestParamInfo<DensityCase>& info) { return info.param.name; }

}  // namespace gas::testing
