#pragma once

#include <memory>
#include <string>

#include "core/main_window.h"
#include "web/front_end/browser_platform.h"
#include "web/front_end/dom_main_window.h"

namespace gas::web {

// One program's page: the browser's services for its window, the window shown in the page's window
// element, and the glue's calls into it (web/front_end/user_actions.cpp) for the user's actions and the
// animation frames. It lives as long as the page.
class ProgramPage {
 public:
  ProgramPage();
  ProgramPage(const ProgramPage&) = delete;
  ProgramPage& operator=(const ProgramPage&) = delete;

  // The services a window of this page is made with.
  Platform platform();
  // Shows the window and loads it.
  void show(std::unique_ptr<MainWindow> window);

  MainWindow& window() { return *window_; }
  DomMainWindow& view() { return *view_; }
  // One animation frame: the frame clock ticks and what it drew goes to the canvases.
  void tick();

  // The page that is running; one per page.
  static ProgramPage& current();

 private:
  std::string program_;
  WebAudioSounds sounds_;
  LocalStorageSettings settings_;
  NewTabOpener opener_;
  IndexPageHost host_;
  AnimationFrameTicker ticker_;
  std::unique_ptr<MainWindow> window_;
  std::unique_ptr<DomMainWindow> view_;
};

// A registered program's page, from its window's class.
template <typename Window>
void runProgram() {
  auto* page = new ProgramPage;  // lives as long as the page
  page->show(std::make_unique<Window>(page->platform()));
}

}  // namespace gas::web
