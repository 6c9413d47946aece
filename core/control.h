#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/colour.h"
#include "core/font.h"
#include "core/picture_box.h"
#include "core/window_layout.h"

namespace gas {

class Form;

enum class ControlKind { Button, Label, TextBox, ScrollBar, PictureBox, Frame, OptionButton };

// What a front end must show anew after a control changed.
enum class ControlChange { Caption, Visible, Enabled, Font, Place, Value, Checked, Caret, Look };

// A scroll bar's positions and steps.
struct ScrollRange {
  int minimum = 0;
  int maximum = 100;
  int smallChange = 1;
  int largeChange = 10;
};

// How a label or button looks beyond its font: colours, wrapping, a link's look.
struct ControlLook {
  std::optional<Colour> textColour;  // none: the platform's
  std::optional<Colour> faceColour;  // a button's face; none: the platform's
  bool wordWrap = false;             // a label's text breaks into lines at its width
  bool topAligned = false;           // a label's text starts at its top rather than its middle
  bool wrapsCaption = false;         // a button's caption breaks into lines that fit its width
  bool link = false;                 // a label that opens an address: shown as a link
  bool opaque = false;               // a label paints its background

  // The looks the windows use, built a property at a time.
  ControlLook& inColour(Colour c) { return textColour = c, *this; }
  ControlLook& onFace(Colour c) { return faceColour = c, *this; }
  ControlLook& wrapped() { return wordWrap = true, *this; }
  ControlLook& fromTop() { return topAligned = true, *this; }
  ControlLook& captionWrapped() { return wrapsCaption = true, *this; }
  ControlLook& asLink() { return link = true, *this; }
  ControlLook& filled() { return opaque = true, *this; }
};

// One control of a window as the program designs it: its place, caption, font, visibility and state. The
// core changes it and the front end shows it; what the user does to it comes back through the user's
// actions below, which a front end (or a test) calls.
class Control {
 public:
  Control(Form& form, std::string name, ControlKind kind, Control* parent);
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control() = default;

  Form& form() const { return form_; }
  const std::string& name() const { return name_; }
  ControlKind kind() const { return kind_; }
  // The frame the control stands in; none for one placed on the window.
  Control* parent() const { return parent_; }

  const ControlRect& rect() const { return rect_; }
  void place(const ControlRect& at);

  // A button's or label's caption, a text box's text (UTF-8).
  const std::string& caption() const { return caption_; }
  void setCaption(std::string_view caption);

  bool visible() const { return visible_; }
  void setVisible(bool on);
  void show() { setVisible(true); }
  void hide() { setVisible(false); }
  // Visible and in a visible frame: what the user can see.
  bool shown() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);

  // The control's own font, or the window's where it has none of its own.
  const Font& font() const;
  bool hasOwnFont() const { return font_.has_value(); }
  void setFont(const Font& font);

  const ControlLook& look() const { return look_; }
  void setLook(const ControlLook& look);

  // A scroll bar's position and range.
  int value() const { return value_; }
  void setValue(int value);
  const ScrollRange& range() const { return range_; }
  void setRange(const ScrollRange& range);

  // An option button's choice.
  bool checked() const { return checked_; }
  void setChecked(bool on);

  // A text box's caret, as a count of characters before it; none until the core places it.
  std::optional<int> caret() const { return caret_; }
  void setCaret(int position);

  // Buttons, text boxes, scroll bars, option buttons and link labels take the keyboard focus; other labels,
  // frames and picture boxes do not.
  bool focusable() const;
  bool hasFocus() const;
  void setFocus();

  // What the window does when the user acts on the control.
  std::function<void()> onClick;   // a button pressed, an option chosen, a label or picture box clicked
  std::function<void()> onChange;  // the text (the window's change too), the position or the choice changed

  // The user's actions.
  void click();
  // The user left the text box with this text (typing, pasting, an input method, an undo).
  void edit(std::string_view text);
  // The user moved the scroll bar to this position.
  void scroll(int value);

 protected:
  void changed(ControlChange what);

 private:
  Form& form_;
  std::string name_;
  ControlKind kind_;
  Control* parent_;
  ControlRect rect_{};
  std::string caption_;
  bool visible_ = true;
  bool enabled_ = true;
  std::optional<Font> font_;
  ControlLook look_;
  int value_ = 0;
  ScrollRange range_;
  bool checked_ = false;
  std::optional<int> caret_;
};

// A picture box as a control: its drawing, and the mouse presses on it in its user scale.
class PictureBoxControl final : public Control {
 public:
  PictureBoxControl(Form& form, std::string name, PictureBox::Border border);

  PictureBox& box() { return box_; }
  const PictureBox& box() const { return box_; }
  // The outer place; the interior follows and is cleared.
  void placeBox(const ControlRect& at);

  std::function<void(double x, double y)> onMouseDown;  // in the box's user scale

  // The user pressed the mouse at a pixel of the interior.
  void mouseDown(double pixelX, double pixelY);

 private:
  PictureBox box_;
};

}  // namespace gas
