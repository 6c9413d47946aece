#pragma once

#include <QString>
#include <optional>

namespace gas {

// The documentation folder of the installation that a program in programFolder belongs to (the licence,
// the copyright file, the project's source archive), found where the install rules put it relative to the
// programs' folder; nothing when there is none, as for a program run from the build folder.
std::optional<QString> installedDocumentFolder(const QString& programFolder);

// The same for the running program.
std::optional<QString> installedDocumentFolder();

}  // namespace gas
