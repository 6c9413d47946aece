#include "core/null_platform.h"

#include "core/frame_clock.h"

namespace gas {

namespace {

class SilentSounds final : public SoundPlayer {
 public:
  void play(Sound) override {}
};

class NoSettings final : public SettingsStore {
 public:
  std::optional<std::string> load() const override { return std::nullopt; }
  bool save(std::string_view) override { return false; }
};

class NoBrowser final : public AddressOpener {
 public:
  void open(std::string_view, std::function<void()> failed) override {
    if (failed) failed();
  }
};

class WindowOnly final : public ProgramHost {
 public:
  void endProgram() override {}
};

template <class Service>
Service* shared() {
  static Service service;
  return &service;
}

}  // namespace

Platform withDefaults(Platform platform) {
  if (!platform.sounds) platform.sounds = shared<SilentSounds>();
  if (!platform.settings) platform.settings = shared<NoSettings>();
  if (!platform.opener) platform.opener = shared<NoBrowser>();
  if (!platform.host) platform.host = shared<WindowOnly>();
  if (!platform.wallClock) platform.wallClock = FrameClock::steadySeconds;
  return platform;
}

}  // namespace gas
