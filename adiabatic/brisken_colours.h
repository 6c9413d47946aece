#pragma once

#include "core/colour.h"

namespace brisken::colours {

inline constexpr gas::Colour moleculeBoxBack{96, 96, 96};  // picB as designed, and the histogram panels
inline constexpr gas::Colour moleculeBoxFore{0, 255, 255};
inline constexpr gas::Colour gasBack{0, 0, 0};             // the gas region under the piston
inline constexpr gas::Colour title{0, 0, 221};             // the title, the status label and the caption strip
inline constexpr gas::Colour blue{0, 0, 255};              // the range message
inline constexpr gas::Colour commandButton{192, 192, 255};  // btnPause and btnDsp

}  // namespace brisken::colours
