#pragma once

#include "core/window_layout.h"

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

// Point sizes; every face is Meiryo except the count box's.
namespace points {
inline constexpr double form = 12;
inline constexpr double control = 12;          // lblN, btnDsp, btnPause, btnEnd, GetSource, lblPercent
inline constexpr double panel = 14.25;         // picC, picH(1), picB, lblMsg and btnStart, bold
inline constexpr double currentPanel = 9.75;   // picH(2), bold
inline constexpr double captionStrip = 12;     // picL, bold
inline constexpr double speedButton = 11.25;   // cmdSpeed
inline constexpr double countBox = 15.75;      // txtN, bold Courier New
inline constexpr double prompts = 14;          // the prompts in the histogram panels
inline constexpr double titleGrowth = 1.2;     // the introduction's title against picC's size
}  // namespace points

// User scales of the text panels.
inline constexpr gas::PanelScale kIntroductionScale{-3, -1, 60, 7.2};
inline constexpr gas::PanelScale kStartPanelScale{-0.5, -0.8, 12.5, 5.5};
inline constexpr gas::PanelScale kCurrentPanelScale{-1.5, -0.8, 12.5, 5.5};

}  // namespace brisken
