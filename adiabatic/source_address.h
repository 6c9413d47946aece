#pragma once

#include <QString>

namespace brisken {

// The address that the GetSource label opens: where the project's source files can be had, as set when
// the program was built; without one, the folder that holds the project's source archive once the program
// is installed, and the folder of the sources it was built from while it runs from the build folder.
QString sourceAddress();

// The same for a Brisken in programFolder.
QString sourceAddressOfProgramIn(const QString& programFolder);

}  // namespace brisken
