#include "adiabatic/source_address.h"

#include <QCoreApplication>
#include <QUrl>
#include <optional>

#include "presentation/installation.h"

namespace brisken {

QString sourceAddress() { return sourceAddressOfProgramIn(QCoreApplication::applicationDirPath()); }

QString sourceAddressOfProgramIn(const QString& programFolder) {
  const QString configured = QStringLiteral(BRISKEN_SOURCE_ADDRESS);
  if (!configured.isEmpty()) return configured;
  // The package ships the source archive in its documentation folder, so that the promise of the label
  // holds without a network.
  if (const std::optional<QString> documents = gas::installedDocumentFolder(programFolder)) {
    return QUrl::fromLocalFile(*documents + u'/').toString();
  }
  return QUrl::fromLocalFile(QStringLiteral(BRISKEN_SOURCE_FOLDER)).toString();
}

}  // namespace brisken
