#include "presentation/frame_clock.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <chrono>
#include <cmath>

namespace gas {

namespace {

bool modalDialogOpen() { return QApplication::activeModalWidget() != nullptr; }

}  // namespace

FrameClock::FrameClock(QObject* parent) : QObject(parent), clock_(steadySeconds), modalOpen_(modalDialogOpen) {
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &FrameClock::tick);
}

double FrameClock::steadySeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void FrameClock::setDriver(Driver driver) { driver_ = std::move(driver); }

void FrameClock::setWallClock(WallClock clock) { clock_ = std::move(clock); }

void FrameClock::setModalCheck(ModalCheck check) { modalOpen_ = std::move(check); }

int FrameClock::tickIntervalMs() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double rate = screen && screen->refreshRate() > 1.0 ? screen->refreshRate() : kFallbackRefreshRate;
  return std::max(1, static_cast<int>(std::lround(1000.0 / rate)));
}

void FrameClock::start() {
  ++generation_;
  lastTick_ = clock_();
  redrawsOwed_ = 0;
  timer_.start(tickIntervalMs());
}

void FrameClock::stop() {
  ++generation_;
  timer_.stop();
  redrawsOwed_ = 0;
}

bool FrameClock::isRunning() const { return timer_.isActive(); }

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
    emit ticked();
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
  if (worked) emit ticked();
}

}  // namespace gas
