/*
 * Fills each service a front end left empty in a Platform with a local default: a player that
 * plays nothing, a store that holds nothing, an opener that reports failure at once, a host whose
 * end does nothing, a rough text measure and a steady clock.
 */
#include "core/null_platform.h"

#include "core/frame_clock.h"

namespace gas {

namespace {

class SilentSounds final : public SoundPlayer {
 public:
  void play(Sound) override {}
  void stopAll() override {}
};

class NoSettings final : public SettingsStore {
 public:
  std::optional<std::string> load() const override { return std::nullopt; }
  bool save(std::string_view) override { return false; }
};

class NoBrowser final : public AddressOpener {
 public:
  void open(std::string_view, std::function<void()> failed) override {
    // Failure is reported at once, on the caller's own call, so a caller waiting on the callback
    // always hears back; an empty callback is skipped.
    if (failed) failed();
  }
};

class WindowOnly final : public ProgramHost {
 public:
  void endProgram() override {}
};

// Text set roughly as a Japanese face sets it: half an em for a byte of ASCII, a whole em for any other
// character, a cell 1.3 ems high.
class ApproximateMeasure final : public TextMeasure {
 public:
  double textAdvance(std::string_view text, const Font& font) const override {
    double ems = 0;
    for (const char c : text) {
      const auto byte = static_cast<unsigned char>(c);
      // A character counts once, at its lead byte: UTF-8 continuation bytes (10xxxxxx) add
      // nothing. Example: "a" followed by a two-byte character gives 0.5 + 1.0 = 1.5 ems.
      if (byte < 0x80) ems += 0.5;
      else if ((byte & 0xC0) != 0x80) ems += 1.0;
    }
    return ems * pixelSizeAt96Dpi(font.points);
  }
  TextCell textCell(const Font& font) const override {
    const double em = pixelSizeAt96Dpi(font.points);
    return {1.05 * em, 1.3 * em};
  }
};

template <class Service>
Service* shared() {
  // One instance per service type, built on first use and shared by every Platform returned, so
  // the pointers stay valid for the rest of the program.
  static Service service;
  return &service;
}

}  // namespace

Platform withDefaults(Platform platform) {
  if (!platform.sounds) platform.sounds = shared<SilentSounds>();
  if (!platform.settings) platform.settings = shared<NoSettings>();
  if (!platform.opener) platform.opener = shared<NoBrowser>();
  if (!platform.host) platform.host = shared<WindowOnly>();
  if (!platform.textMeasure) platform.textMeasure = shared<ApproximateMeasure>();
  if (!platform.wallClock) platform.wallClock = FrameClock::steadySeconds;
  return platform;
}

}  // namespace gas
