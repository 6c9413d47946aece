#pragma once

#include "core/sound_clip.h"
#include "presentation/sounds.h"

namespace gas {

// What a sound plays: the desktop theme's file where one fits and decodes, otherwise the sound made in code.
SoundClip clipFor(Sound sound);

}  // namespace gas
