#pragma once

#include <emscripten/val.h>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/form.h"
#include "web/front_end/canvas_surface.h"

namespace gas::web {

// A core form in the page: a DOM element for each of its controls (buttons, labels, text inputs, range
// inputs for scroll bars, frames with radio buttons, canvases for picture boxes), built in the order the
// form added them and placed from their rects, kept in step with every change the core makes. The user's
// actions come back through the glue to the static handlers below, by the control's id. It decides nothing:
// what a click or a typed text means is the core's.
class DomForm final : public FormView {
 public:
  // Builds the form's elements into the container, its picture boxes at `scale` device pixels per pixel.
  DomForm(Form& form, emscripten::val container, int scale);
  ~DomForm() override;
  DomForm(const DomForm&) = delete;
  DomForm& operator=(const DomForm&) = delete;

  // The element that takes the focus for a control.
  emscripten::val focusTarget(const Control& control) const;
  // The scroll bar's value changes only when its thumb is released; while it is dragged, `dragged` follows it.
  void scrollOnRelease(const Control& bar, std::function<void(int)> dragged);
  // The picture boxes drawn anew at another density.
  void rescale(int scale);

  void controlChanged(Control& control, ControlChange what) override;
  void focusRequested(Control& control) override;

  // The user's actions on the control with this id, from the glue.
  static void clicked(int id);
  static void edited(int id, const std::string& text);
  static void scrollMoved(int id, int value, bool released);
  // A touch lands on a molecule near it (web/front_end/touch_target.h).
  static void pressed(int id, double pixelX, double pixelY, bool touch);
  static void focused(int id);

 private:
  struct Shown {
    int id;
    emscripten::val element;  // the control's place in the window
    emscripten::val target;   // what shows its caption, value or state
    PictureBox* box;          // a picture box's drawing, shown on the surface
    std::unique_ptr<CanvasSurface> surface;
    std::function<void(int)> dragged;
  };

  void build(Control& control);
  void showChange(Control& control, ControlChange what);
  void showPlace(const Control& control, Shown& shown);
  void showLook(const Control& control, Shown& shown);
  void applyTabOrder();

  Form& form_;
  emscripten::val container_;
  int scale_;
  std::map<const Control*, Shown> shown_;
};

}  // namespace gas::web
