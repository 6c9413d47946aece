#pragma once

#include <QByteArray>

#include "presentation/sounds.h"

namespace gas {

// Short sounds of the same character as the desktop's own, made in code for systems that have none:
// a complete WAV file (mono, 16-bit PCM) ready for a sound player.
inline constexpr int kSynthesisSampleRate = 22050;
QByteArray synthesizedWave(Sound sound);

}  // namespace gas
