#pragma once

#include "core/platform.h"
#include "core/sound.h"

namespace gas {

// The rule for sounds asked for in quick succession, kept here so that every front end follows it: one sound
// plays at a time, and a new one replaces the one playing. Each sound peaks at a fixed level well up the
// scale on its own, so two heard together can add up beyond full scale and clip; scaling every sound down to
// leave room for others would make the single sound, nearly always the only one, quieter for all. The newest
// sound is the one that belongs to the moment, so the older one stops.
class SoundBoard {
 public:
  explicit SoundBoard(SoundPlayer& player) : player_(player) {}

  void play(Sound sound) {
    player_.stopAll();
    player_.play(sound);
  }

 private:
  SoundPlayer& player_;
};

}  // namespace gas
