#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/sound.h"
#include "core/surface.h"

namespace gas {

// Plays a sound and returns at once; without a device, or muted, nothing is heard and nothing is reported.
// Which sounds may play together is the core's rule (core/sound_board.h), not the player's.
class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  // Starts the sound beside whatever this player is playing.
  virtual void play(Sound sound) = 0;
  // Silences at once every sound this player has started.
  virtual void stopAll() = 0;
};

// Where a program keeps its one setting between starts (the animation-speed factor, as the text of HD.spd).
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // The stored text; nothing when none is stored or it cannot be read.
  virtual std::optional<std::string> load() const = 0;
  // Returns false when it could not be kept; the setting stays in use all the same.
  virtual bool save(std::string_view text) = 0;
};

// Opens an address in the platform's browser or file manager; says whether it could.
class AddressOpener {
 public:
  virtual ~AddressOpener() = default;
  // `failed` is called, later or at once, when the address could not be opened.
  virtual void open(std::string_view address, std::function<void()> failed) = 0;
};

// What a window asks of the platform that runs it.
class ProgramHost {
 public:
  virtual ~ProgramHost() = default;
  // The program ends: the front end closes the window and quits (a browser returns to the index page).
  virtual void endProgram() = 0;
};

// The platform's services, as one program's window gets them. Every member has a working default that
// does nothing (no sound, nothing stored, no browser, an end that only stops the window, a monotonic clock),
// for tests and headless use.
struct Platform {
  SoundPlayer* sounds = nullptr;
  SettingsStore* settings = nullptr;
  AddressOpener* opener = nullptr;
  ProgramHost* host = nullptr;
  const TextMeasure* textMeasure = nullptr;  // how the platform sets text
  std::function<double()> wallClock;  // seconds, from any origin; none: a monotonic clock
  std::string sourcesAddress;         // where the project's source files can be had on this platform
};

}  // namespace gas
