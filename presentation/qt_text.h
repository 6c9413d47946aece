#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "core/colour.h"
#include <QColor>

namespace gas {

// The core's texts (UTF-8) and colours as Qt takes them, and back.
inline QString qtText(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline std::string coreText(const QString& text) { return text.toStdString(); }
inline QColor qtColour(Colour c) { return QColor(c.r, c.g, c.b); }
inline Colour coreColour(const QColor& c) { return {c.red(), c.green(), c.blue()}; }

}  // namespace gas
