#pragma once

#include <QPoint>

class QWidget;

namespace gas {

// Shows the modal speed dialog `frmSpeed` with its top-left corner at the given screen position, set to
// the current factor, and returns the factor shown when the user closes it (at most two decimals).
double showSpeedDialog(QWidget* owner, QPoint screenTopLeft, double currentFactor);

}  // namespace gas
