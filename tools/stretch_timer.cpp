/*
 * Sums many short timed stretches as ticks and turns them into seconds only at the end. With an
 * invariant time-stamp counter, the ticks are counter cycles, and seconds() scales them by the
 * steady-clock seconds per tick seen since construction. Otherwise the ticks are steady-clock
 * nanoseconds.
 */
#include "tools/stretch_timer.h"

#if GAS_TIME_STAMP_COUNTER
#include <cpuid.h>
#endif

namespace gas {

namespace {

// Whether the time-stamp counter is invariant: the processor's advanced power management leaf says so.
bool counterIsInvariant() {
#if GAS_TIME_STAMP_COUNTER
  constexpr unsigned kPowerManagementLeaf = 0x80000007;
  constexpr unsigned kInvariantCounterBit = 1U << 8;
  unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
  // The power management leaf must lie within the highest extended leaf the processor reports
  // before its bits are read.
  if (__get_cpuid_max(0x80000000, nullptr) < kPowerManagementLeaf) return false;
  __get_cpuid(kPowerManagementLeaf, &eax, &ebx, &ecx, &edx);
  return (edx & kInvariantCounterBit) != 0;
#else
  return false;
#endif
}

}  // namespace

StretchTimer::StretchTimer()
    : counterSteady_(counterIsInvariant()), steadyAtStart_(Steady::now()), ticksAtStart_(now()) {}

double StretchTimer::seconds() const {
  if (!counterSteady_) return static_cast<double>(ticks_) * 1e-9;
  const double steadySeconds = std::chrono::duration<double>(Steady::now() - steadyAtStart_).count();
  const Ticks elapsed = now() - ticksAtStart_;
  // For example, 3e9 summed ticks, with 10 s and 3e10 ticks elapsed since the start, gives 1 s.
  // When no ticks have elapsed, the result is 0 rather than a division by zero.
  return elapsed == 0 ? 0.0 : static_cast<double>(ticks_) * (steadySeconds / static_cast<double>(elapsed));
}

}  // namespace gas
