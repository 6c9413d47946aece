#pragma once

#include <string_view>

#include "core/picture_box.h"

namespace gas {

// Text printing on a surface with the panels' typographic rules. Each takes the x position by reference
// and hands back the x just after what it printed, so that pieces in several fonts follow on one line.
// Every helper leaves the surface's font as it was.

void PrintAt(PictureBox& s, double& x, double y, std::string_view text);
// In the Meiryo face every fullwidth comma is drawn in the Gothic face, lowered by 0.15 of the height of
// a capital A.
void PrintText(PictureBox& s, double& x, double y, std::string_view text);
void PrintLine(PictureBox& s, double y, std::string_view text);
// A variable name: bold italic Times New Roman at 1.2 times the size.
void PrintSymbol(PictureBox& s, double& x, double y, std::string_view text);
// Lowered by 0.2 of a capital A at 0.85 times the size: a letter as a symbol, a digit in Courier New.
void PrintSubscript(PictureBox& s, double& x, double y, std::string_view text);
void PrintCourier(PictureBox& s, double& x, double y, std::string_view text);
void PrintGothic(PictureBox& s, double& x, double y, std::string_view text);

}  // namespace gas
