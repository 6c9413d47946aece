#include "adiabatic/source_address.h"

#include <QUrl>

namespace brisken {

QString sourceAddress() {
  const QString configured = QStringLiteral(BRISKEN_SOURCE_ADDRESS);
  if (!configured.isEmpty()) return configured;
  return QUrl::fromLocalFile(QStringLiteral(BRISKEN_SOURCE_FOLDER)).toString();
}

}  // namespace brisken
