#include "sound_clips.h"

#include "sound_file.h"
#include "sound_theme.h"
#include "synthesized_sounds.h"

namespace gas {

SoundClip clipFor(Sound sound) {
  const QString themeFile = themeSoundFile(sound);
  if (!themeFile.isEmpty()) {
    if (std::optional<SoundClip> decoded = decodeSoundFile(themeFile)) return *std::move(decoded);
  }
  return synthesizedSound(sound);
}

}  // namespace gas
