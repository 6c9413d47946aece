#pragma once

#include "core/window_layout.h"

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

// Point sizes; every face is Meiryo except the count box's and the option buttons'.
namespace points {
inline constexpr double form = 9.75;         // also picH's
inline constexpr double synopsis = 14.25;    // picC, bold
inline constexpr double moleculeBox = 20.25; // picB, bold
inline constexpr double control = 12;        // picM, btnDsp, btnPause, btnEnd, Auto, cmdSpeed
inline constexpr double large = 14.25;       // lblN, btnStart
inline constexpr double countBox = 15.75;    // txtN, bold Courier New
inline constexpr double options = 14.25;     // optOn, optOff in Arial Narrow
inline constexpr double instructions = 14;   // picH's instructions
inline constexpr double titleGrowth = 1.2;   // the synopsis title against picC's size
}  // namespace points

// User scales of the text panels.
inline constexpr gas::PanelScale kSynopsisScale{-4, -0.5, 70, 7.2};
inline constexpr gas::PanelScale kInstructionScale{-2, -10, 12.5, 5};
// Where the synopsis title stands.
inline constexpr double kTitleX = 10;
inline constexpr double kTitleY = -0.2;

}  // namespace corvale
