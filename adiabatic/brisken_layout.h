#pragma once

#include "presentation/window_layout.h"

namespace brisken {

// The main window's controls, in twips as designed (left, top, width, height).
namespace layout {
inline constexpr gas::ControlRect picH2 = gas::twips(45, 45, 3420, 3285);  // the current distribution
inline constexpr gas::ControlRect picL = gas::twips(45, 3345, 3405, 480);
inline constexpr gas::ControlRect picH1 = gas::twips(30, 3810, 3510, 3285);  // the start distribution
inline constexpr gas::ControlRect hsbN = gas::twips(270, 7275, 2910, 285);
inline constexpr gas::ControlRect txtN = gas::twips(375, 7680, 675, 480);
inline constexpr gas::ControlRect lblN = gas::twips(1215, 7800, 1680, 360);
inline constexpr gas::ControlRect btnDsp = gas::twips(270, 8280, 2595, 780);
inline constexpr gas::ControlRect btnStart = gas::twips(15, 9165, 870, 495);
inline constexpr gas::ControlRect btnPause = gas::twips(960, 9165, 1350, 495);
inline constexpr gas::ControlRect btnEnd = gas::twips(2370, 9165, 1035, 495);
inline constexpr gas::ControlRect cmdSpeed = gas::twips(15, 9855, 1590, 615);
inline constexpr gas::ControlRect GetSource = gas::twips(225, 10575, 3075, 765);
inline constexpr gas::ControlRect picC = gas::twips(3450, 0, 11790, 3300);
inline constexpr gas::ControlRect lblMsg = gas::twips(7035, 2700, 3555, 405);     // inside picC
inline constexpr gas::ControlRect lblPercent = gas::twips(10725, 2820, 870, 360); // inside picC
inline constexpr gas::ControlRect picB = gas::twips(3480, 3345, 11760, 7860);
}  // namespace layout

// The molecule box's interior, which fixes the box in molecule diameters.
inline constexpr gas::BoxPixels kMoleculeBox = gas::interiorOf(layout::picB);

}  // namespace brisken
