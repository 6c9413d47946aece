#pragma once

#include <QString>
#include <optional>

#include "core/sound_clip.h"

namespace gas {

// Decodes a short sound file (WAV, FLAC, Ogg Vorbis or Opus, ...) into memory; nothing for a file that
// cannot be read or decoded, that holds no sound, or that is too long to be a notice.
std::optional<SoundClip> decodeSoundFile(const QString& path);

}  // namespace gas
