/*
 * Drives a core frame clock from a Qt precise timer. The timer registers itself as the clock's
 * ticker when constructed and unregisters when destroyed. It starts and stops when the clock asks,
 * and ticks the clock on each timeout.
 */
#include "presentation/frame_timer.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace gas {

FrameTimer::FrameTimer(FrameClock& clock, QObject* parent) : QObject(parent), clock_(clock) {
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, [this] { clock_.tick(); });
  clock_.setTicker(this);
}

FrameTimer::~FrameTimer() { clock_.setTicker(nullptr); }

int FrameTimer::tickIntervalMs() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double rate = screen && screen->refreshRate() > 1.0 ? screen->refreshRate() : kFallbackRefreshRate;
  // For example, a 60 Hz screen gives lround(16.67), which is 17 ms. The lower limit of 1 ms stops
  // very high refresh rates from producing a 0 ms interval.
  return std::max(1, static_cast<int>(std::lround(1000.0 / rate)));
}

void FrameTimer::startTicking() { timer_.start(tickIntervalMs()); }

void FrameTimer::stopTicking() { timer_.stop(); }

}  // namespace gas
