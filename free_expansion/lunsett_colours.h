#pragma once

#include <QColor>

namespace lunsett::colours {

inline const QColor moleculeBoxBack{96, 96, 96};
inline const QColor moleculeBoxFore{0, 255, 255};
inline const QColor title{0, 0, 208};
inline const QColor hint{192, 64, 0};
inline const QColor blue{0, 0, 255};
inline const QColor green{0, 255, 0};
inline const QColor gold{255, 221, 0};

}  // namespace lunsett::colours
