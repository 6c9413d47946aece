/*
 * Fixed RGB colours for Lunsett's window: the molecule box's back and fore colours, the title and
 * hint text, and named colours such as the graph's gold and green.
 */
#pragma once

#include "core/colour.h"

namespace lunsett::colours {

inline constexpr gas::Colour moleculeBoxBack{96, 96, 96};
inline constexpr gas::Colour moleculeBoxFore{0, 255, 255};
inline constexpr gas::Colour title{0, 0, 208};
inline constexpr gas::Colour hint{192, 64, 0};
inline constexpr gas::Colour blue{0, 0, 255};
inline constexpr gas::Colour green{0, 255, 0};
inline constexpr gas::Colour gold{255, 221, 0};

}  // namespace lunsett::colours
