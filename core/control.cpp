/*
 * Holds each control's state and reports each change to its form with the aspect that changed, so
 * a front end knows what to show anew. The caption, visibility, enabled, value and checked setters
 * return without notice when the value is already in place. User actions run through the same
 * setters, then the control's callbacks. Option buttons under one parent keep a single choice, and
 * a picture box control sizes its drawing to its placed rectangle.
 */
#include "core/control.h"

#include <algorithm>

#include "core/form.h"

namespace gas {

Control::Control(Form& form, std::string name, ControlKind kind, Control* parent)
    : form_(form), name_(std::move(name)), kind_(kind), parent_(parent) {}

void Control::changed(ControlChange what) { form_.controlChanged(*this, what); }

void Control::place(const ControlRect& at) {
  rect_ = at;
  changed(ControlChange::Place);
}

void Control::setCaption(std::string_view caption) {
  if (caption_ == caption) return;
  caption_ = caption;
  changed(ControlChange::Caption);
  // A text box reports every change of its text, the window's own included, as the platform's do.
  if (kind_ == ControlKind::TextBox && onChange) onChange();
}

void Control::setVisible(bool on) {
  if (visible_ == on) return;
  visible_ = on;
  changed(ControlChange::Visible);
}

// Walks up the parent chain, so a visible control in a hidden frame is not shown.
bool Control::shown() const { return visible_ && (!parent_ || parent_->shown()); }

void Control::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  changed(ControlChange::Enabled);
}

const Font& Control::font() const { return font_ ? *font_ : form_.font(); }

void Control::setFont(const Font& font) {
  font_ = font;
  changed(ControlChange::Font);
}

void Control::setLook(const ControlLook& look) {
  look_ = look;
  changed(ControlChange::Look);
}

void Control::setValue(int value) {
  // The value is clamped before the comparison: with range 0..100, a request of 150 sets 100 and
  // notifies only if 100 was not already held.
  const int limited = std::clamp(value, range_.minimum, range_.maximum);
  if (value_ == limited) return;
  value_ = limited;
  changed(ControlChange::Value);
  if (onChange) onChange();
}

// Always notifies the value, but calls no onChange, even when the clamp moves it.
void Control::setRange(const ScrollRange& range) {
  range_ = range;
  value_ = std::clamp(value_, range_.minimum, range_.maximum);
  changed(ControlChange::Value);
}

void Control::setChecked(bool on) {
  if (checked_ == on) return;
  checked_ = on;
  changed(ControlChange::Checked);
  // Unchecking touches no other button and calls no onChange.
  if (!on) return;
  // Option buttons in one frame choose one of them.
  for (const auto& other : form_.controls()) {
    if (other.get() != this && other->kind_ == ControlKind::OptionButton && other->parent_ == parent_ &&
        other->checked_) {
      // The other buttons are cleared directly, so their onChange does not run; only this
      // control's does.
      other->checked_ = false;
      other->changed(ControlChange::Checked);
    }
  }
  if (onChange) onChange();
}

void Control::setCaret(int position) {
  // The caret counts characters, not the bytes of their UTF-8 encoding.
  const auto characters = std::count_if(caption_.begin(), caption_.end(),
                                        [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
  caret_ = std::clamp(position, 0, static_cast<int>(characters));
  changed(ControlChange::Caret);
}

bool Control::focusable() const {
  return kind_ == ControlKind::Button || kind_ == ControlKind::TextBox || kind_ == ControlKind::ScrollBar ||
         kind_ == ControlKind::OptionButton || (kind_ == ControlKind::Label && look_.link);
}

bool Control::hasFocus() const { return form_.focused() == this; }

void Control::setFocus() { form_.requestFocus(*this); }

void Control::click() {
  // A disabled or unshown control ignores the click.
  if (!enabled_ || !shown()) return;
  if (kind_ == ControlKind::OptionButton) {
    setChecked(true);
  }
  if (onClick) onClick();
}

// Raises no ControlChange, only onChange, and drops the caret until the core places it again.
void Control::edit(std::string_view text) {
  if (caption_ == text) return;
  caption_ = text;
  caret_.reset();
  if (onChange) onChange();
}

void Control::scroll(int value) { setValue(value); }

PictureBoxControl::PictureBoxControl(Form& form, std::string name, PictureBox::Border border)
    : Control(form, std::move(name), ControlKind::PictureBox, nullptr), box_(border) {}

void PictureBoxControl::placeBox(const ControlRect& at) {
  place(at);
  // Only a sunken border takes room: the interior is the rectangle less kPictureBoxBorder on each
  // side.
  const int frame = box_.border() == PictureBox::Border::Sunken ? kPictureBoxBorder : 0;
  box_.setInnerSize(at.width - 2 * frame, at.height - 2 * frame);
}

void PictureBoxControl::mouseDown(double pixelX, double pixelY) {
  if (onMouseDown) onMouseDown(box_.userX(pixelX), box_.userY(pixelY));
}

}  // namespace gas
