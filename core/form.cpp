/*
 * Form owns its controls through unique_ptrs in the order they were added, so references returned
 * by addControl and addPictureBox stay valid as more controls are added. Control changes and focus
 * requests are passed on to the attached FormView, and only the form's own state changes while
 * none is attached.
 */
#include "core/form.h"

#include <algorithm>

namespace gas {

Form::Form(std::string name, int clientWidth, int clientHeight, const TextMeasure* measure)
    : name_(std::move(name)), clientWidth_(clientWidth), clientHeight_(clientHeight), textMeasure_(measure) {}

Control& Form::addControl(std::string name, ControlKind kind, Control* parent) {
  controls_.push_back(std::make_unique<Control>(*this, std::move(name), kind, parent));
  return *controls_.back();
}

PictureBoxControl& Form::addPictureBox(std::string name, PictureBox::Border border) {
  auto box = std::make_unique<PictureBoxControl>(*this, std::move(name), border);
  // Each picture box gets the form's text measure before anything draws into it.
  box->box().drawing().measureWith(textMeasure_);
  // The reference is taken before the move, because box is empty afterwards.
  PictureBoxControl& added = *box;
  controls_.push_back(std::move(box));
  return added;
}

Control* Form::control(std::string_view name) const {
  // Linear search: with duplicate names the first added wins; nullptr when no name matches.
  const auto it = std::find_if(controls_.begin(), controls_.end(), [name](const auto& c) { return c->name() == name; });
  return it == controls_.end() ? nullptr : it->get();
}

void Form::requestFocus(Control& control) {
  // A request for a control that takes no focus is ignored, leaving both focus and view unchanged.
  if (!control.focusable()) return;
  focused_ = &control;
  if (view_) view_->focusRequested(control);
}

void Form::controlChanged(Control& control, ControlChange what) {
  if (view_) view_->controlChanged(control, what);
}

}  // namespace gas
