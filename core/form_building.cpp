/*
 * Adds captioned buttons and labels to a Form at their places and in their fonts. It also sets up
 * picture-box panels with a Meiryo font, colours and a cleared surface, and applies a panel's user
 * scale.
 */
#include "core/form_building.h"

namespace gas {

namespace {

Control& addCaptioned(Form& form, std::string name, ControlKind kind, std::string_view caption, const ControlRect& at,
                      const Font& font) {
  Control& control = form.addControl(std::move(name), kind);
  control.setCaption(caption);
  control.setFont(font);
  control.place(at);
  return control;
}

}  // namespace

Control& addButton(Form& form, std::string name, std::string_view caption, const ControlRect& at, const Font& font) {
  return addCaptioned(form, std::move(name), ControlKind::Button, caption, at, font);
}

Control& addLabel(Form& form, std::string name, std::string_view caption, const ControlRect& at, const Font& font) {
  return addCaptioned(form, std::move(name), ControlKind::Label, caption, at, font);
}

void placePanel(PictureBoxControl& panel, const ControlRect& at, double points, bool bold, Colour back, Colour fore) {
  PictureBox& box = panel.box();
  // The face is always Meiryo and never italic; only size and weight vary.
  box.setFont({kMeiryo, points, bold, false});
  box.setBackColor(back);
  box.setForeColor(fore);
  panel.placeBox(at);
  // Cls runs last, after the new back colour and place are in effect.
  box.Cls();
}

// PanelScale's fields are passed to Scale in the order left, top, right, bottom.
void setScale(PictureBox& box, const PanelScale& scale) { box.Scale(scale.left, scale.top, scale.right, scale.bottom); }

}  // namespace gas
