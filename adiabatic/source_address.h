#pragma once

#include <QString>

namespace brisken {

// The address that the GetSource label opens: where the project's source files can be had, as set when
// the program was built; without one, the folder of the sources it was built from.
QString sourceAddress();

}  // namespace brisken
