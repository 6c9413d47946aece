#pragma once

#include "core/sound.h"
#include "core/sound_clip.h"

namespace gas {

// Short sounds of the same character as the desktop's own, made in code for systems that have none
// (and the beep, which is always our own): mono at the synthesis rate.
inline constexpr int kSynthesisSampleRate = 22050;
SoundClip synthesizedSound(Sound sound);

}  // namespace gas
