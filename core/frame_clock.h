#pragma once

#include <cstdint>
#include <functional>

namespace gas {

// What paces a frame clock on a platform: a timer at the display's refresh rate on the desktop, the
// animation frames in a browser. While it ticks it calls FrameClock::tick; it ticks only between
// startTicking and stopTicking, so that nothing runs while no run is going on.
class FrameTicker {
 public:
  virtual ~FrameTicker() = default;
  virtual void startTicking() = 0;
  virtual void stopTicking() = 0;
};

// Drives a program's run loop from the platform's event loop: at every tick it runs the passes whose redraws
// are due at 240 redraws per second of wall time, and the window shows the result at the display's refresh
// rate. All user input is handled between ticks, so never inside a pass. The work of one tick is bounded:
// a slow machine or a tiny speed factor slows the animation down, it never freezes the window or piles
// work up. While a modal dialog is open the simulation does not advance.
class FrameClock {
 public:
  static constexpr double kRedrawsPerSecond = 240.0;
  // A tick never runs more passes than this, however many redraws are owed, so that the window keeps
  // answering within a frame; the busiest run (200 molecules at the highest speed) needs a few hundred.
  static constexpr int kMaxPassesPerTick = 2000;
  // Redraws owed beyond this are dropped: after a stall the animation resumes, it does not race to catch up.
  static constexpr double kMaxOwedRedraws = 12.0;

  struct Driver {
    std::function<bool()> pass;       // one pass of the run loop; returns whether it redrew
    std::function<void()> afterPass;  // after every pass: restart and pause checks, a histogram step
    std::function<bool()> paused;     // while true no pass runs, but afterPass still runs at the redraw rate
  };

  using WallClock = std::function<double()>;  // seconds, from any origin
  using ModalCheck = std::function<bool()>;   // whether a modal dialog is open

  // The wall clock in use unless another is set: a monotonic clock in seconds.
  static double steadySeconds();

  FrameClock();

  void setDriver(Driver driver);
  void setWallClock(WallClock clock);  // tests inject their own
  void setModalCheck(ModalCheck check);
  // The platform's pacing; none: the clock ticks only when tick() is called.
  void setTicker(FrameTicker* ticker) { ticker_ = ticker; }
  // Called after a tick that did any work: the window shows what changed.
  void onTicked(std::function<void()> ticked) { ticked_ = std::move(ticked); }

  // Starts ticking; the pacing restarts from now.
  void start();
  void stop();
  bool isRunning() const { return running_; }

  // One tick: the passes due since the previous tick, within the bounds of one tick; nothing while stopped.
  void tick();

 private:
  // Whether a driver call stopped or restarted the clock, so the rest of the tick belongs to no run.
  bool interrupted(std::uint64_t generationAtStart) const { return generation_ != generationAtStart; }
  void announceTick() const {
    if (ticked_) ticked_();
  }

  Driver driver_;
  WallClock clock_;
  ModalCheck modalOpen_;
  FrameTicker* ticker_ = nullptr;
  std::function<void()> ticked_;
  bool running_ = false;
  double lastTick_ = 0;
  double redrawsOwed_ = 0;
  std::uint64_t generation_ = 0;
};

}  // namespace gas
