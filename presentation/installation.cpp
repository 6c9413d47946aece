#include "presentation/installation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace gas {

namespace {

// The documentation folder as seen from the programs' folder, set by the install rules
// (bin/../share/doc/<package> unless configured otherwise). Relative, so that it holds under any prefix:
// /usr/local, the /usr of the Debian package, a staging folder.
const QString kDocumentsFromPrograms = QStringLiteral(GAS_DOCUMENTS_FROM_PROGRAMS);

}  // namespace

std::optional<QString> installedDocumentFolder(const QString& programFolder) {
  if (programFolder.isEmpty()) return std::nullopt;
  const QFileInfo documents(QDir(programFolder).filePath(kDocumentsFromPrograms));
  if (!documents.isDir()) return std::nullopt;
  return QDir::cleanPath(documents.absoluteFilePath());
}

std::optional<QString> installedDocumentFolder() {
  return installedDocumentFolder(QCoreApplication::applicationDirPath());
}

}  // namespace gas
