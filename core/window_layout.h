#pragma once

#include <stdexcept>

#include "engine/gas_state.h"

// The measures a window is built from, without Qt, so that the experiment runner reads the programs' box
// sizes from the same tables as their windows.
namespace gas {

// Outer position and size of a control, in pixels of its parent's client area.
struct ControlRect {
  int left;
  int top;
  int width;
  int height;
};

// Window layouts written in twips, the original design unit: 15 to a pixel.
inline constexpr int kTwipsPerPixel = 15;

consteval int twipsToPixels(int twips) {
  if (twips % kTwipsPerPixel != 0) throw std::logic_error("a layout measure that is no whole pixel");
  return twips / kTwipsPerPixel;
}

consteval ControlRect twips(int left, int top, int width, int height) {
  return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

// The client area that all three main windows share.
inline constexpr int kClientWidth = 1016;
inline constexpr int kClientHeight = 760;

// A picture box's sunken frame on each side; its interior is the outer size less two frames.
inline constexpr int kPictureBoxBorder = 2;

constexpr BoxPixels interiorOf(const ControlRect& pictureBox) {
  return {pictureBox.width - 2 * kPictureBoxBorder, pictureBox.height - 2 * kPictureBoxBorder};
}

// A panel's user scale: the interior runs from (left, top) to (right, bottom).
struct PanelScale {
  double left;
  double top;
  double right;
  double bottom;
};

}  // namespace gas
