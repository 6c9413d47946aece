#include "presentation/speed_dialog_widget.h"

#include <QKeyEvent>
#include <QScrollBar>

#include "presentation/qt_text.h"

namespace gas {

SpeedDialogWidget::SpeedDialogWidget(SpeedDialog& dialog, QWidget* parent)
    : QDialog(parent), form_(new FormWidget(dialog, this)) {
  setObjectName(QString::fromStdString(dialog.name()));
  setWindowTitle(qtText(SpeedDialog::kTitle));
  setFixedSize(dialog.clientWidth(), dialog.clientHeight());
  setWindowModality(Qt::WindowModal);

  speedBar_ = qobject_cast<QScrollBar*>(form_->widgetFor(dialog.hsbSpeed));
  // The value changes when the thumb is released; while it is dragged, the dialog follows the thumb.
  speedBar_->setTracking(false);
  connect(speedBar_, &QScrollBar::sliderMoved, this, [&dialog](int position) { dialog.thumbDragged(position); });
  // Qt's scroll bars take no keyboard focus of their own; this one is the dialog's only control for the
  // keyboard and holds the focus from the moment the dialog opens, so the arrow keys move it at once.
  speedBar_->setFocusPolicy(Qt::StrongFocus);
  speedBar_->installEventFilter(this);
  speedBar_->setFocus();
}

void SpeedDialogWidget::showAtScale(double scale) {
  form_->showAtScale(scale);
  form_->setFixedSize(form_->scaledClientSize());
  setFixedSize(form_->scaledClientSize());
}

// Qt's horizontal scroll bar steps towards its maximum on the left arrow key; here the left arrow goes
// towards "遅く" at the left end and the right arrow towards "速く".
bool SpeedDialogWidget::eventFilter(QObject* watched, QEvent* event) {
  if (watched == speedBar_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Left || key == Qt::Key_Right) {
      speedBar_->triggerAction(key == Qt::Key_Left ? QAbstractSlider::SliderSingleStepSub
                                                   : QAbstractSlider::SliderSingleStepAdd);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace gas
