#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/platform.h"

// A platform for tests: it records what the core asks of it instead of doing it.
namespace gas::testing {

class RecordingSounds final : public SoundPlayer {
 public:
  void play(Sound sound) override {
    ++counts_[static_cast<std::size_t>(sound)];
    played.push_back(sound);
    sounding.push_back(sound);
  }
  void stopAll() override { sounding.clear(); }
  int count(Sound sound) const { return counts_[static_cast<std::size_t>(sound)]; }
  std::vector<Sound> played;
  // Started and not stopped: a recorded sound never ends by itself, so these are all that could be heard
  // together.
  std::vector<Sound> sounding;

 private:
  std::array<int, kSoundKinds> counts_{};
};

class MemorySettings final : public SettingsStore {
 public:
  std::optional<std::string> load() const override { return stored; }
  bool save(std::string_view text) override {
    stored = std::string(text);
    ++saves;
    return true;
  }
  std::optional<std::string> stored;
  int saves = 0;
};

class RecordingOpener final : public AddressOpener {
 public:
  void open(std::string_view address, std::function<void()> failed) override {
    opened.emplace_back(address);
    if (fails && failed) failed();
  }
  std::vector<std::string> opened;
  bool fails = false;
};

class RecordingHost final : public ProgramHost {
 public:
  void endProgram() override { ++ends; }
  int ends = 0;
};

// All four, with a wall clock the test moves.
struct RecordingPlatform {
  RecordingSounds sounds;
  MemorySettings settings;
  RecordingOpener opener;
  RecordingHost host;
  double now = 1000.0;

  Platform platform() {
    return {.sounds = &sounds,
            .settings = &settings,
            .opener = &opener,
            .host = &host,
            .wallClock = [this] { return now; },
            .sourcesAddress = "file:///sources/"};
  }
};

}  // namespace gas::testing
