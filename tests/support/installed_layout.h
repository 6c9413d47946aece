#pragma once

#include <QDir>
#include <QString>

namespace gas {

// Programs laid out under a prefix as the install rules lay them out: <prefix>/bin beside the installation's
// documentation folder <prefix>/share/doc/kinetic-gas. Returns the programs' folder.
inline QString layOutInstalledPrograms(const QString& prefix) {
  QDir().mkpath(prefix + QStringLiteral("/share/doc/kinetic-gas"));
  QDir().mkpath(prefix + QStringLiteral("/bin"));
  return prefix + QStringLiteral("/bin");
}

}  // namespace gas
