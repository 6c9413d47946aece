#pragma once

#include <chrono>
#include <cstdint>

#if defined(__x86_64__) || defined(__i386__)
#include <x86intrin.h>
#define GAS_TIME_STAMP_COUNTER 1
#else
#define GAS_TIME_STAMP_COUNTER 0
#endif

namespace gas {

// The time of many short stretches within a run (the measuring at redraws, about one per event), summed.
// Where the processor's time-stamp counter ticks at one rate whatever the core's speed and state, a stretch
// is read from it, in a fraction of the time of a steady-clock read (which at one stretch per event was a
// tenth of what it timed), and the ticks become seconds at the rate the counter kept against the steady
// clock over the whole run; elsewhere the steady clock times each stretch.
class StretchTimer {
 public:
  using Ticks = std::uint64_t;

  // Begins the run: the rate is taken from here to seconds().
  StretchTimer();

  // Inline: a call costs a good part of the read itself.
  Ticks now() const {
#if GAS_TIME_STAMP_COUNTER
    if (counterSteady_) return __rdtsc();
#endif
    return static_cast<Ticks>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(Steady::now().time_since_epoch()).count());
  }
  void addSince(Ticks start) { ticks_ += now() - start; }

  // The stretches added so far, in seconds of the steady clock.
  double seconds() const;

 private:
  using Steady = std::chrono::steady_clock;

  bool counterSteady_;
  Steady::time_point steadyAtStart_;
  Ticks ticksAtStart_;
  Ticks ticks_ = 0;
};

}  // namespace gas
