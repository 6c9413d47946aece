#pragma once

#include <QPoint>
#include <optional>

class QWidget;

namespace gas {

// Shows the modal speed dialog `frmSpeed` with its top-left corner at the given screen position, set to
// the current factor, and returns the factor shown when the user closes it (at most two decimals).
// Returns nothing when the user closed it with the thumb where it opened, or the program ended meanwhile:
// the current factor then stays exactly as it is.
std::optional<double> showSpeedDialog(QWidget* owner, QPoint screenTopLeft, double currentFactor);

}  // namespace gas
