/*
 * Picks a sound's clip: the theme's file when one is named and decodes, otherwise the synthesized
 * sound, so a failed decode still plays.
 */
#include "presentation/sound_clips.h"

#include "presentation/sound_file.h"
#include "presentation/sound_theme.h"
#include "core/synthesized_sounds.h"

namespace gas {

SoundClip clipFor(Sound sound) {
  const QString themeFile = themeSoundFile(sound);
  if (!themeFile.isEmpty()) {
    if (std::optional<SoundClip> decoded = decodeSoundFile(themeFile)) return *std::move(decoded);
  }
  return synthesizedSound(sound);
}

}  // namespace gas
