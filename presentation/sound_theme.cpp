#include "presentation/sound_theme.h"

#include <QStandardPaths>
#include <QStringList>

namespace gas {

namespace {

// The theme has no falling run of bells, so the chimes are always made in code.
QString themeEventName(Sound sound) {
  switch (sound) {
    case Sound::Chimes:
      return {};
    case Sound::Ding:
      return QStringLiteral("bell");
    case Sound::Notify:
      return QStringLiteral("message");
    case Sound::Tada:
      return QStringLiteral("complete");
  }
  return {};
}

const QString kThemeFolder = QStringLiteral("sounds/freedesktop/stereo/");
const QStringList kExtensions{QStringLiteral(".oga"), QStringLiteral(".ogg"), QStringLiteral(".wav")};

}  // namespace

QString themeSoundFile(Sound sound) {
  const QString event = themeEventName(sound);
  if (event.isEmpty()) return {};
  for (const QString& extension : kExtensions) {
    const QString found = QStandardPaths::locate(QStandardPaths::GenericDataLocation, kThemeFolder + event + extension);
    if (!found.isEmpty()) return found;
  }
  return {};
}

}  // namespace gas
