#pragma once

#include <array>
#include <string>

#include "core/frame_clock.h"
#include "core/platform.h"
#include "core/sound.h"

namespace gas::web {

// The programs' sounds through Web Audio: the same synthesized waves as the desktop's, handed to the glue
// once each and played from there; silent until the page's first tap or key, as browsers require.
class WebAudioSounds final : public SoundPlayer {
 public:
  void play(Sound sound) override;
  void stopAll() override;

 private:
  std::array<bool, kSoundKinds> sent_{};
};

// The speed setting in the browser's localStorage, under a key of the program's own: pages opened from
// files share one origin with every other local file.
class LocalStorageSettings final : public SettingsStore {
 public:
  explicit LocalStorageSettings(std::string program) : key_("kinetic-gas/" + program + "/HD.spd") {}
  std::optional<std::string> load() const override;
  bool save(std::string_view text) override;

 private:
  std::string key_;
};

// An address opens in a new tab; where the browser blocks the pop-up, the page shows the address instead.
class NewTabOpener final : public AddressOpener {
 public:
  void open(std::string_view address, std::function<void()> failed) override;
};

// Ending the program returns to the index page of the programs.
class IndexPageHost final : public ProgramHost {
 public:
  void endProgram() override;
};

// The frame clock ticks from the browser's animation frames, requested only while it ticks and while the
// page is visible.
class AnimationFrameTicker final : public FrameTicker {
 public:
  void startTicking() override;
  void stopTicking() override;
};

}  // namespace gas::web
