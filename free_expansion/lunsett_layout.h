#pragma once

#include "core/window_layout.h"

namespace lunsett {

namespace layout {
inline constexpr gas::ControlRect picA{3, 4, 1008, 177};
inline constexpr gas::ControlRect picMsg{3, 184, 183, 201};
inline constexpr gas::ControlRect picB{193, 184, 822, 547};
inline constexpr gas::ControlRect lblN{23, 399, 133, 28};
inline constexpr gas::ControlRect txtN{17, 431, 49, 32};
inline constexpr gas::ControlRect hsbN{72, 438, 110, 20};
inline constexpr gas::ControlRect btnStart{6, 469, 77, 38};
inline constexpr gas::ControlRect btnBreak{89, 469, 99, 38};
inline constexpr gas::ControlRect btnRev{3, 512, 96, 38};
inline constexpr gas::ControlRect btnEnd{105, 512, 81, 38};
inline constexpr gas::ControlRect cmdSpeed{25, 554, 140, 38};
inline constexpr gas::ControlRect lblClickMouse{16, 603, 162, 77};
}  // namespace layout

// The molecule box's interior, which fixes the box in molecule diameters.
inline constexpr gas::BoxPixels kMoleculeBox = gas::interiorOf(layout::picB);

// Point sizes; every face is Meiryo except the count box's.
namespace points {
inline constexpr double form = 9.75;
inline constexpr double control = 14.25;      // panels, labels and buttons
inline constexpr double moleculeBox = 20.25;  // the "vacuum" label in picB, bold
inline constexpr double countBox = 15.75;     // txtN, bold Courier New
inline constexpr double hint = 12;            // lblClickMouse
inline constexpr double wallButton = 16;      // btnBreak once the run has started
inline constexpr double messageAfterBreak = 14;  // picMsg from the wall break on
inline constexpr double titleGrowth = 1.2;    // the synopsis title against picA's size
}  // namespace points

// User scales of the text panels.
inline constexpr gas::PanelScale kSynopsisScale{-22, -1, 70, 5.5};
inline constexpr gas::PanelScale kMessageScale{-0.5, -0.8, 12.5, 5.5};

// Where the "vacuum" label of the empty right chamber stands, as shares of picB's width and height.
inline constexpr double kVacuumLabelX = 0.722;
inline constexpr double kVacuumLabelY = 0.5;

}  // namespace lunsett
