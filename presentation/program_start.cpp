#include "presentation/program_start.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>

namespace gas {

namespace {

// The hicolor icon theme's folder, found from the programs' folder where the install rules put it; the build
// mirrors that layout, so that a program run from the build folder finds its icon the same way.
const QString kIconsFromPrograms = QStringLiteral(GAS_ICONS_FROM_PROGRAMS);
const QString kAppIdPrefix = QStringLiteral(GAS_APP_ID_PREFIX);

}  // namespace

void setProgramIdentity() {
  // The application id names the desktop entry and the icon: Lunsett's is <prefix>.lunsett.
  const QString appId = kAppIdPrefix + '.' + QCoreApplication::applicationName().toLower();
  QGuiApplication::setDesktopFileName(appId);

  const QDir icons(QCoreApplication::applicationDirPath() + '/' + kIconsFromPrograms);
  QIcon icon;
  for (const QString& size : icons.entryList({QStringLiteral("*x*")}, QDir::Dirs)) {
    const QString file = icons.filePath(size + QStringLiteral("/apps/") + appId + QStringLiteral(".png"));
    if (QFileInfo::exists(file)) icon.addFile(file);
  }
  if (!icon.isNull()) QApplication::setWindowIcon(icon);
}

}  // namespace gas
