// The engine's arithmetic is rounded as written, whatever instructions the build may use: a compiler that
// fused a multiply and an add into one rounding (a build for the processor it runs on has fused
// multiply-add instructions) would give the same seed other events on other machines and in the browser.
#include <gtest/gtest.h>

#include <cmath>

namespace gas {
namespace {

#if defined(__x86_64__) || defined(__i386__)
// Compiled with the fused multiply-add instructions available, as in a build for a recent processor.
[[gnu::target("fma"), gnu::noinline]] double productPlus(double a, double b, double c) { return a * b + c; }

TEST(Rounding, AProductIsRoundedBeforeItIsAddedWhereFusedInstructionsExist) {
  if (!__builtin_cpu_supports("fma")) GTEST_SKIP() << "this processor has no fused multiply-add";
  // (1 + 2^-30)^2 is 1 + 2^-29 + 2^-60: rounded, the 2^-60 is lost and adding -(1 + 2^-29) gives 0; fused,
  // it would give 2^-60.
  volatile double a = 1 + std::ldexp(1.0, -30);
  volatile double c = -(1 + std::ldexp(1.0, -29));
  EXPECT_EQ(productPlus(a, a, c), 0.0);
}
#endif

}  // namespace
}  // namespace gas
