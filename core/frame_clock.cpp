#include "core/frame_clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace gas {

FrameClock::FrameClock() : clock_(steadySeconds), modalOpen_([] { return false; }) {}

double FrameClock::steadySeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void FrameClock::setDriver(Driver driver) { driver_ = std::move(driver); }

void FrameClock::setWallClock(WallClock clock) { clock_ = std::move(clock); }

void FrameClock::setModalCheck(ModalCheck check) { modalOpen_ = std::move(check); }

void FrameClock::start() {
  ++generation_;
  lastTick_ = clock_();
  redrawsOwed_ = 0;
  running_ = true;
  if (ticker_) ticker_->startTicking();
}

void FrameClock::stop() {
  ++generation_;
  running_ = false;
  if (ticker_) ticker_->stopTicking();
  redrawsOwed_ = 0;
}

void FrameClock::tick() {
  if (!isRunning()) return;
  const double now = clock_();
  const double elapsed = std::max(0.0, now - lastTick_);
  lastTick_ = now;

  // The driver's functions may replace the driver or restart the clock; this tick keeps its own copy.
  const Driver driver = driver_;
  if (!driver.pass || modalOpen_()) {
    redrawsOwed_ = 0;
    return;
  }
  const std::uint64_t generation = generation_;
  const auto isPaused = [&driver] { return driver.paused && driver.paused(); };
  const auto afterPass = [&driver] {
    if (driver.afterPass) driver.afterPass();
  };

  // A redraw that falls due within the rounding of the clock's readings counts as due now.
  constexpr double kRoundingOfReadings = 1e-6;
  redrawsOwed_ = std::min(redrawsOwed_ + elapsed * kRedrawsPerSecond + kRoundingOfReadings, kMaxOwedRedraws);
  if (isPaused()) {
    // No pass runs, but the window's own work between passes (a histogram display under way) goes on at
    // the redraw rate.
    while (redrawsOwed_ >= 1.0) {
      redrawsOwed_ -= 1.0;
      afterPass();
      if (interrupted(generation) || !isPaused()) break;
    }
    announceTick();
    return;
  }

  bool worked = false;
  for (int passes = 0; redrawsOwed_ >= 1.0 && passes < kMaxPassesPerTick; ++passes) {
    if (driver.pass()) redrawsOwed_ -= 1.0;
    worked = true;
    if (interrupted(generation)) break;
    afterPass();
    if (interrupted(generation)) break;
    if (isPaused()) {
      redrawsOwed_ = 0;
      break;
    }
  }
  if (worked) announceTick();
}

}  // namespace gas
