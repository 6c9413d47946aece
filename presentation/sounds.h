#pragma once

#include "core/platform.h"
#include "core/sound.h"

namespace gas {

// The programs' sounds on the desktop: each request returns at once and plays in the background through the
// sound server; without a sound server or device, or when muted, nothing is heard and nothing is reported.
class DesktopSounds final : public SoundPlayer {
 public:
  void play(Sound sound) override;
  void stopAll() override;
};

// The one player of the running program.
SoundPlayer& desktopSounds();

// For tests and quiet rooms: muted sounds are still counted as requested but never played.
void setSoundsMuted(bool muted);
int soundRequests(Sound sound);

}  // namespace gas
