#include "presentation/source_address.h"

#include <QCoreApplication>
#include <QUrl>
#include <optional>

#include "presentation/installation.h"

namespace gas {

QString projectSourcesAddress() { return projectSourcesAddressOfProgramIn(QCoreApplication::applicationDirPath()); }

QString projectSourcesAddressOfProgramIn(const QString& programFolder) {
  // The package ships the source archive in its documentation folder, so that the promise of a link to the
  // sources holds without a network.
  if (const std::optional<QString> documents = installedDocumentFolder(programFolder)) {
    return QUrl::fromLocalFile(*documents + u'/').toString();
  }
  return QUrl::fromLocalFile(QStringLiteral(GAS_SOURCE_FOLDER)).toString();
}

}  // namespace gas
