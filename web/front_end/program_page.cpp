/*
 * Holds one program's page. The program's name is read from the window element's data-program
 * attribute, and the page's settings are made with it. show() ties the window's frame clock to the
 * animation-frame ticker, builds the DOM view, loads the window and sends its first drawing. Each
 * tick then advances the clock and flushes the batch.
 */
#include "web/front_end/program_page.h"

#include <emscripten/val.h>

#include "web/front_end/canvas_text_measure.h"
#include "web/front_end/draw_batch.h"

#ifndef GAS_WEB_SOURCES_ADDRESS
#error "GAS_WEB_SOURCES_ADDRESS names where the web edition's sources can be had"
#endif

namespace gas::web {

namespace {

using emscripten::val;

// Set by the most recently constructed page and returned by current().
ProgramPage* running = nullptr;

val windowElement() { return val::global("document").call<val>("getElementById", std::string("window")); }

}  // namespace

ProgramPage::ProgramPage()
    : program_(windowElement()["dataset"]["program"].as<std::string>()), settings_(program_) {
  running = this;
}

Platform ProgramPage::platform() {
  return Platform{.sounds = &sounds_,
                  .settings = &settings_,
                  .opener = &opener_,
                  .host = &host_,
                  .textMeasure = &canvasTextMeasure(),
                  .wallClock = {},
                  .sourcesAddress = GAS_WEB_SOURCES_ADDRESS};
}

void ProgramPage::show(std::unique_ptr<MainWindow> window) {
  window_ = std::move(window);
  window_->frameClock().setTicker(&ticker_);
  // The view is built before load(), so the changes made while loading reach elements that already
  // exist; the density comes from the glue.
  view_ = std::make_unique<DomMainWindow>(*window_, windowElement(), val::module_property("gasCanvasScale")().as<int>());
  window_->load();
  // The load's drawing reaches the canvases now rather than at the first animation frame.
  drawBatch().flush();
}

void ProgramPage::tick() {
  window_->frameClock().tick();
  drawBatch().flush();
}

ProgramPage& ProgramPage::current() { return *running; }

}  // namespace gas::web
