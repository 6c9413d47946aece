#pragma once

#include "presentation/window_layout.h"

namespace corvale {

// The main window's controls, in twips as designed (left, top, width, height).
namespace layout {
inline constexpr gas::ControlRect picH = gas::twips(30, 45, 3435, 6930);
inline constexpr gas::ControlRect picC = gas::twips(3525, 45, 11670, 3210);
inline constexpr gas::ControlRect picB = gas::twips(3510, 3315, 11715, 7755);
inline constexpr gas::ControlRect picM = gas::twips(30, 7080, 3405, 780);
inline constexpr gas::ControlRect btnDsp = gas::twips(435, 7905, 2550, 435);
inline constexpr gas::ControlRect hsbN = gas::twips(360, 8025, 2985, 270);
inline constexpr gas::ControlRect txtN = gas::twips(270, 8385, 690, 480);
inline constexpr gas::ControlRect lblN = gas::twips(1125, 8400, 1995, 420);
inline constexpr gas::ControlRect btnStart = gas::twips(1455, 8970, 825, 465);
inline constexpr gas::ControlRect btnPause = gas::twips(645, 9540, 1170, 465);
inline constexpr gas::ControlRect btnEnd = gas::twips(1905, 9525, 1020, 480);
inline constexpr gas::ControlRect Auto = gas::twips(1665, 10110, 1785, 900);
inline constexpr gas::ControlRect optOn = gas::twips(105, 405, 675, 345);    // inside Auto
inline constexpr gas::ControlRect optOff = gas::twips(885, 450, 840, 300);   // inside Auto
inline constexpr gas::ControlRect cmdSpeed = gas::twips(-15, 10350, 1680, 540);
}  // namespace layout

// The molecule box's interior, which fixes the box in molecule diameters.
inline constexpr gas::BoxPixels kMoleculeBox = gas::interiorOf(layout::picB);

}  // namespace corvale
