#pragma once

#include <QObject>
#include <QTimer>

#include "core/frame_clock.h"

namespace gas {

// Paces a frame clock on the desktop: a precise timer at the primary screen's refresh rate ticks it from
// the Qt event loop while the clock runs.
class FrameTimer final : public QObject, public FrameTicker {
  Q_OBJECT

 public:
  // Used when the screen reports no refresh rate.
  static constexpr double kFallbackRefreshRate = 60.0;

  explicit FrameTimer(FrameClock& clock, QObject* parent = nullptr);
  ~FrameTimer() override;

  void startTicking() override;
  void stopTicking() override;
  bool ticking() const { return timer_.isActive(); }

  // The interval between ticks, from the refresh rate of the primary screen.
  static int tickIntervalMs();

 private:
  FrameClock& clock_;
  QTimer timer_;
};

}  // namespace gas
