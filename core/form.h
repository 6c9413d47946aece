#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/control.h"

namespace gas {

// What shows a form: a front end follows every change of its controls and the focus.
class FormView {
 public:
  virtual ~FormView() = default;
  virtual void controlChanged(Control& control, ControlChange what) = 0;
  virtual void focusRequested(Control& control) = 0;
};

// A window as the program designs it: its client size, its controls in the order they were added, the tab
// order and which control has the keyboard focus. The front end builds the window's widgets from it.
class Form {
 public:
  // measure: how the form's picture boxes measure their texts (none: by the surface a front end attaches).
  Form(std::string name, int clientWidth, int clientHeight, const TextMeasure* measure = nullptr);
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;
  virtual ~Form() = default;

  const std::string& name() const { return name_; }
  int clientWidth() const { return clientWidth_; }
  int clientHeight() const { return clientHeight_; }
  // The face and size the window's own texts are set in, where a control names none.
  const Font& font() const { return font_; }
  void setFont(const Font& font) { font_ = font; }
  // The name the platform shows for the window (title bar, taskbar, window switcher, a page's tab).
  const std::string& title() const { return title_; }
  void setTitle(std::string_view title) { title_ = title; }
  // The window opens in the middle of the screen rather than where the platform puts it.
  bool centredOnScreen() const { return centred_; }
  void setCentredOnScreen(bool on) { centred_ = on; }

  Control& addControl(std::string name, ControlKind kind, Control* parent = nullptr);
  PictureBoxControl& addPictureBox(std::string name, PictureBox::Border border = PictureBox::Border::Sunken);
  const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
  Control* control(std::string_view name) const;

  // The keyboard focus moves through the controls in this order; those that take no focus are passed over.
  void setTabOrder(std::vector<Control*> order) { tabOrder_ = std::move(order); }
  const std::vector<Control*>& tabOrder() const { return tabOrder_; }

  Control* focused() const { return focused_; }
  // The core gives the focus to a control: the front end moves it there.
  void requestFocus(Control& control);
  // The front end reports where the focus went (the user tabbed or clicked); none: out of the window.
  void focusMoved(Control* control) { focused_ = control; }

  void attach(FormView* view) { view_ = view; }
  void controlChanged(Control& control, ControlChange what);

 private:
  std::string name_;
  int clientWidth_;
  int clientHeight_;
  Font font_;
  std::string title_;
  bool centred_ = false;
  std::vector<std::unique_ptr<Control>> controls_;
  std::vector<Control*> tabOrder_;
  Control* focused_ = nullptr;
  // The platform's measure, so that texts are placed alike whether or not a front end shows a box yet.
  const TextMeasure* textMeasure_ = nullptr;
  FormView* view_ = nullptr;
};

}  // namespace gas
