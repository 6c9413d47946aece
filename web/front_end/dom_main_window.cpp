/*
 * Shows a main window's form as elements in the window's element, and the speed dialog as a second
 * DomForm inside a dialog element that the page's glue builds and removes. Construction attaches
 * this view to the window and destruction detaches it. Dialogs other than the speed dialog are
 * ignored by both open and close. Keys reach the window only while no dialog is open, and a change
 * of density reaches both forms.
 */
#include "web/front_end/dom_main_window.h"

#include <algorithm>
#include <string>

#include "core/speed_dialog.h"
#include "engine/rounding.h"

namespace gas::web {

namespace {

using emscripten::val;

// The dialog's title bar above its client area, in pixels (.gas-dialog-title in front_end.css).
constexpr int kTitleBarHeight = 30;

}  // namespace

// form_ is built from container_ after it has been moved in, so container_ must stay declared
// before form_.
DomMainWindow::DomMainWindow(MainWindow& window, val container, int scale)
    : window_(window), container_(std::move(container)), scale_(scale),
      form_(std::make_unique<DomForm>(window, container_, scale)) {
  // Attached only once form_ exists, so the window's first change notices already have elements to
  // update.
  window_.attachView(this);
}

DomMainWindow::~DomMainWindow() {
  // Detached first, so the window sends no change to a view that is being torn down.
  window_.attachView(nullptr);
  dialog_.reset();
}

void DomMainWindow::openDialog(Form& dialog, const DialogPlacement& placement) {
  if (&dialog != &window_.speedDialog()) return;
  // Reopening first removes any open dialog, so only one dialog element and form exist at a time.
  closeDialog(dialog);
  // The page is the screen the window fills: both anchors place the dialog within the window's element.
  const int width = dialog.clientWidth();
  // The height includes the title bar, so the whole dialog stays inside the window.
  const int height = dialog.clientHeight() + kTitleBarHeight;
  // For example, a 640-pixel window with a 300-pixel dialog and leftShare 0.5 gives nearest(320) =
  // 320, clamped to [0, 340], so 320.
  const int left = std::clamp(nearest(placement.leftShare * window_.clientWidth()), 0, window_.clientWidth() - width);
  const int top = std::clamp(nearest(placement.topShare * window_.clientHeight()), 0, window_.clientHeight() - height);
  dialogElement_ = val::module_property("gasOpenDialog")(container_, std::string(SpeedDialog::kTitle), left, top,
                                                         dialog.clientWidth(), dialog.clientHeight());
  // The glue's dialog element holds the client area as its last child, and the dialog's controls
  // are built there.
  dialog_ = std::make_unique<DomForm>(dialog, dialogElement_["lastChild"], scale_);
  SpeedDialog& speed = window_.speedDialog();
  // The speed follows the thumb while it is dragged, but the bar's value is set only when the
  // thumb is released.
  dialog_->scrollOnRelease(speed.hsbSpeed, [&speed](int position) { speed.thumbDragged(position); });
  // The scroll bar takes the focus, so the dialog's keys reach it first.
  dialog_->focusTarget(speed.hsbSpeed).call<void>("focus");
}

void DomMainWindow::closeDialog(Form& dialog) {
  if (&dialog != &window_.speedDialog() || !dialog_) return;
  dialog_.reset();
  val::module_property("gasCloseDialog")(dialogElement_);
  dialogElement_ = val::null();
}

bool DomMainWindow::keyDown(const BrowserKey& key) {
  // While a dialog is open the key is not discarded, so it goes on to the dialog's focused
  // control.
  if (dialog_) return false;
  bool discarded = window_.keyDown(platformKeyCode(key));
  // A key that ended the window is discarded and types no character.
  if (window_.ended()) return true;
  if (const int character = platformCharacter(key); character != 0) {
    // character() is called before the ||, so it runs even when keyDown already discarded the key.
    discarded = window_.character(character) || discarded;
  }
  return discarded || window_.ended();
}

void DomMainWindow::dialogClosedByUser() {
  // Acts only while the dialog is open; the window decides what closing means.
  if (dialog_) window_.closeSpeedDialog();
}

void DomMainWindow::rescale(int scale) {
  // Kept so that a dialog opened later is built at the new density.
  scale_ = scale;
  form_->rescale(scale);
  if (dialog_) dialog_->rescale(scale);
}

}  // namespace gas::web
