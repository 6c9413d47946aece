#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/form.h"

namespace gas {

// The animation-speed dialog `frmSpeed`: a scroll bar over the exponent of the factor, 0.1 at the left
// end, 1 in the middle and 10 at the right end, with the factor shown above it to at most two decimals.
// It has no buttons: what it shows when it is closed is the result, once the user has moved the thumb away
// from where the caller's factor put it. It is a state of the window that opened it, never a wait: the
// front end shows it while it is open and tells it when the user closes it.
class SpeedDialog final : public Form {
 public:
  static constexpr const char* kTitle = "描画スピードの調整";

  explicit SpeedDialog(const TextMeasure* measure = nullptr);

  // Opens the dialog set to the current factor.
  void open(double currentFactor);
  bool isOpen() const { return open_; }
  // The user closed the dialog (its close control or Esc): the factor shown, at most two decimals, once the
  // thumb was moved; nothing when it closes with the thumb where the caller's factor put it, since the shown
  // value is then only that factor rounded to the bar's positions.
  std::optional<double> close();

  // The factor shown, set from outside: the scroll bar moves to the nearest position, which becomes the one
  // the dialog was opened at.
  void setShownFactor(const std::string& caption);

  // The thumb is being dragged to this position: the caption follows it; the bar's value changes only when
  // the thumb is released.
  void thumbDragged(int position);
  // Where the thumb stands, dragged or not.
  int thumbPosition() const { return thumb_; }

  // The window's own drawing surface, behind the controls, that carries the instructions.
  PictureBoxControl& surface;
  Control& hsbSpeed;
  Control& lblSpeedValue;
  Control& Label1;
  Control& Label2;

 private:
  void showFactorAt(int position);
  void drawInstructions();

  bool open_ = false;
  int thumb_ = 0;
  int openingPosition_ = 0;
};

}  // namespace gas
