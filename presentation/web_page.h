#pragma once

#include <QString>

namespace gas {

// Opens the address in the desktop's default browser; a failure stays silent.
void OpenWebPage(const QString& address);

}  // namespace gas
