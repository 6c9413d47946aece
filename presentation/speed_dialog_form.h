#pragma once

#include <QDialog>
#include <QLabel>
#include <QScrollBar>
#include <QString>

#include "presentation/caption_label.h"
#include "presentation/picture_box_widget.h"

namespace gas {

// The animation-speed dialog `frmSpeed`: a scroll bar over the exponent of the factor, 0.1 at the left
// end, 1 in the middle and 10 at the right end, with the factor shown above it to at most two decimals.
// It has no buttons: what it shows when it is closed, with the close control or Esc, is the result, once
// the user has moved the thumb away from where the caller's factor put it.
class SpeedDialog : public QDialog {
  Q_OBJECT

 public:
  explicit SpeedDialog(QWidget* parent = nullptr);

  // A number as the window system writes it: up to 15 significant digits, no trailing zeros.
  static QString numberText(double value);

  // The shown factor as text, set when the dialog closes with the thumb moved; empty until then, and when
  // it closes with the thumb where the caller's factor put it, since the shown value is then only that
  // factor rounded to the bar's positions.
  const QString& resultText() const { return resultText_; }

  // The window's own drawing surface, behind the controls, that carries the instructions.
  PictureBoxWidget* surface;
  QScrollBar* hsbSpeed;
  CaptionLabel* lblSpeedValue;
  QLabel* Label1;
  QLabel* Label2;

  // The scroll position changed: the caption shows its factor.
  void onSpeedBarChanged();
  // The thumb is being dragged: the caption follows it.
  void onSpeedBarDragged();
  // The caption was set from outside: the scroll bar moves to the nearest position, which becomes the one
  // the dialog was opened at.
  void onValueCaptionChanged();
  // The dialog is closing, for whatever reason: the shown value becomes the result if the thumb was moved.
  void onClosing();

 protected:
  void done(int result) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildContents();

  // True while the dialog writes the caption itself, so that the caption does not move the bar back.
  bool writingCaption_ = false;
  // Where the caption set from outside put the thumb.
  int openingPosition_ = 0;
  QString resultText_;
};

}  // namespace gas
