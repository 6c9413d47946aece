#pragma once

#include <QString>

#include "presentation/sounds.h"

namespace gas {

// The desktop sound theme's file that fits the sound, looked up in the freedesktop theme of the data
// folders (XDG_DATA_HOME, then XDG_DATA_DIRS); empty when the theme is missing or has nothing that fits.
QString themeSoundFile(Sound sound);

}  // namespace gas
