/*
 * Loads Qt's Japanese base catalogue into a translator parented to the application, keeping it
 * only when loading and installing both succeed.
 */
#include "presentation/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QString>
#include <QTranslator>

namespace gas {

namespace {

// Qt's base module: widgets and dialogs (Debian's qt6-translations-l10n).
const QString kQtCatalogue = QStringLiteral("qtbase_ja");

}  // namespace

bool installQtJapaneseTexts(QCoreApplication& app) {
  auto* translator = new QTranslator(&app);
  if (translator->load(kQtCatalogue, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
      QCoreApplication::installTranslator(translator)) {
    return true;
  }
  // Not installed, so nothing refers to it and it can go.
  delete translator;
  return false;
}

}  // namespace gas
