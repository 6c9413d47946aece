#include "presentation/speed_dialog.h"

#include <QPointer>

#include "presentation/speed_dialog_form.h"
#include "presentation/speed_setting.h"

namespace gas {

std::optional<double> showSpeedDialog(QWidget* owner, QPoint screenTopLeft, double currentFactor) {
  QPointer<SpeedDialog> dialog = new SpeedDialog(owner);
  dialog->move(screenTopLeft);
  dialog->lblSpeedValue->setCaption(SpeedDialog::numberText(currentFactor));
  dialog->exec();
  // The dialog goes with its owner if the program ends while it is open.
  if (!dialog) return std::nullopt;
  const std::optional<double> chosen = SpeedSetting::leadingNumber(dialog->resultText());
  delete dialog;
  return chosen;
}

}  // namespace gas
