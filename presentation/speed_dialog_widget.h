#pragma once

#include <QDialog>

#include "core/speed_dialog.h"
#include "presentation/form_widget.h"

class QScrollBar;

namespace gas {

// The speed dialog on the desktop: the core's dialog form in a modal window of its own, its scroll bar
// reporting the thumb while it is dragged, and the arrow keys moving the thumb the way its ends are labelled.
class SpeedDialogWidget final : public QDialog {
  Q_OBJECT

 public:
  SpeedDialogWidget(SpeedDialog& dialog, QWidget* parent);

  FormWidget& form() const { return *form_; }
  // The dialog at the main window's scale.
  void showAtScale(double scale);
  QScrollBar* speedBar() const { return speedBar_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  FormWidget* form_;
  QScrollBar* speedBar_;
};

}  // namespace gas
