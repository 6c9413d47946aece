#pragma once

#include <QString>

namespace gas {

// Where the project's source files can be had on the desktop: the folder that holds the project's source
// archive once the programs are installed, and the folder of the sources they were built from while they
// run from the build folder.
QString projectSourcesAddress();

// The same for a program in programFolder.
QString projectSourcesAddressOfProgramIn(const QString& programFolder);

}  // namespace gas
