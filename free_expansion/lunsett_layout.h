#pragma once

#include <QColor>

namespace lunsett {

// Outer position and size of a control in the main window's client area, in pixels.
struct ControlRect {
  int left;
  int top;
  int width;
  int height;
};

inline constexpr int kClientWidth = 1016;
inline constexpr int kClientHeight = 760;

namespace layout {
inline constexpr ControlRect picA{3, 4, 1008, 177};
inline constexpr ControlRect picMsg{3, 184, 183, 201};
inline constexpr ControlRect picB{193, 184, 822, 547};
inline constexpr ControlRect lblN{23, 399, 133, 28};
inline constexpr ControlRect txtN{17, 431, 49, 32};
inline constexpr ControlRect hsbN{72, 438, 110, 20};
inline constexpr ControlRect btnStart{6, 469, 77, 38};
inline constexpr ControlRect btnBreak{89, 469, 99, 38};
inline constexpr ControlRect btnRev{3, 512, 96, 38};
inline constexpr ControlRect btnEnd{105, 512, 81, 38};
inline constexpr ControlRect cmdSpeed{25, 554, 140, 38};
inline constexpr ControlRect lblClickMouse{16, 603, 162, 77};
}  // namespace layout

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

namespace colours {
inline const QColor moleculeBoxBack{96, 96, 96};
inline const QColor moleculeBoxFore{0, 255, 255};
inline const QColor title{0, 0, 208};
inline const QColor hint{192, 64, 0};
inline const QColor blue{0, 0, 255};
inline const QColor green{0, 255, 0};
inline const QColor gold{255, 221, 0};
}  // namespace colours

// User scales of the text panels: left, top, right, bottom.
struct PanelScale {
  double left;
  double top;
  double right;
  double bottom;
};
inline constexpr PanelScale kSynopsisScale{-22, -1, 70, 5.5};
inline constexpr PanelScale kMessageScale{-0.5, -0.8, 12.5, 5.5};

// Where the "vacuum" label of the empty right chamber stands, as shares of picB's width and height.
inline constexpr double kVacuumLabelX = 0.722;
inline constexpr double kVacuumLabelY = 0.5;

}  // namespace lunsett
