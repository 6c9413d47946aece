#pragma once

#include <QColor>

namespace brisken::colours {

inline const QColor moleculeBoxBack{96, 96, 96};  // picB as designed, and the histogram panels
inline const QColor moleculeBoxFore{0, 255, 255};
inline const QColor gasBack{0, 0, 0};             // the gas region under the piston
inline const QColor title{0, 0, 221};             // the title, the status label and the caption strip
inline const QColor blue{0, 0, 255};              // the range message
inline const QColor commandButton{192, 192, 255};  // btnPause and btnDsp

}  // namespace brisken::colours
