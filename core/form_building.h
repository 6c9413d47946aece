#pragma once

#include <string>
#include <string_view>

#include "core/colour.h"
#include "core/form.h"
#include "core/system_colours.h"
#include "core/window_layout.h"

// Building a window from its layout table: each control at its place, in its font, with its caption.
namespace gas {

Control& addButton(Form& form, std::string name, std::string_view caption, const ControlRect& at, const Font& font);
Control& addLabel(Form& form, std::string name, std::string_view caption, const ControlRect& at, const Font& font);

// A picture box as designed: at its place, its text in Meiryo at the size, its colours (the platform's
// button face and button text unless given), cleared.
void placePanel(PictureBoxControl& panel, const ControlRect& at, double points, bool bold,
                Colour back = buttonFaceColour(), Colour fore = buttonTextColour());

// The face the windows' own texts are set in.
inline Font meiryo(double points, bool bold = false) { return {kMeiryo, points, bold, false}; }

void setScale(PictureBox& box, const PanelScale& scale);

}  // namespace gas
