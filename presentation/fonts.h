#pragma once

#include <QFont>
#include <QString>

#include "core/font.h"

namespace gas {

// The installed family drawn for a face the programs name; other names pass through unchanged.
QString substitutedFamily(const QString& face);

// Registers the substitutions with Qt once at start-up, so that any widget font naming a face draws in
// its stand-in.
void installFontSubstitutions();

QFont makeFont(const QString& face, double points, bool bold = false, bool italic = false);

}  // namespace gas
