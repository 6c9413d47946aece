#pragma once

#include <emscripten/val.h>
#include <memory>

#include "core/main_window.h"
#include "web/front_end/dom_form.h"
#include "web/front_end/key_codes.h"

namespace gas::web {

// A program's main window in the page: its form's elements in the window's element, the speed dialog as a
// modal element over it, and the keys previewed by the window before the focused control sees them.
class DomMainWindow final : public MainWindowView {
 public:
  DomMainWindow(MainWindow& window, emscripten::val container, int scale);
  ~DomMainWindow() override;
  DomMainWindow(const DomMainWindow&) = delete;
  DomMainWindow& operator=(const DomMainWindow&) = delete;

  void controlChanged(Control& control, ControlChange what) override { form_->controlChanged(control, what); }
  void focusRequested(Control& control) override { form_->focusRequested(control); }
  void openDialog(Form& dialog, const DialogPlacement& placement) override;
  void closeDialog(Form& dialog) override;

  // A key pressed in the page; returns whether it is discarded (the focused control must not see it). The
  // open dialog's keys are its own.
  bool keyDown(const BrowserKey& key);
  // The user closed the dialog (its close control or Esc).
  void dialogClosedByUser();
  // The picture boxes drawn anew at another density.
  void rescale(int scale);

 private:
  MainWindow& window_;
  emscripten::val container_;
  int scale_;
  std::unique_ptr<DomForm> form_;
  emscripten::val dialogElement_ = emscripten::val::null();
  std::unique_ptr<DomForm> dialog_;
};

}  // namespace gas::web
