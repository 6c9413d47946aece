#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/main_window.h"

namespace gas::testing {

// A front end for tests of the core alone: it shows nothing and records the notices the window shows.
class RecordingView final : public MainWindowView {
 public:
  void controlChanged(Control&, ControlChange) override {}
  void focusRequested(Control&) override {}
  void openDialog(Form&, const DialogPlacement&) override {}
  void closeDialog(Form&) override {}
  void showMessage(std::string_view text) override { messages.emplace_back(text); }
  std::vector<std::string> messages;
};

}  // namespace gas::testing
