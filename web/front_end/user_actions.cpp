// What the page's glue calls in the program: the user's actions on the controls, the keys, the dialog's
// close control, the animation frames and a change of the screen's density. After each, what was drawn goes
// to the canvases in one batch.
#include <emscripten/bind.h>
#include <string>

#include "web/front_end/dom_form.h"
#include "web/front_end/draw_batch.h"
#include "web/front_end/program_page.h"

namespace gas::web {

namespace {

// Runs a user's action, then hands over what it drew.
template <typename Action>
void act(Action action) {
  action();
  drawBatch().flush();
}

void clicked(int id) {
  act([id] { DomForm::clicked(id); });
}
void edited(int id, const std::string& text) {
  act([&] { DomForm::edited(id, text); });
}
void scrollMoved(int id, int value, bool released) {
  act([=] { DomForm::scrollMoved(id, value, released); });
}
void pressed(int id, double x, double y, bool touch) {
  act([=] { DomForm::pressed(id, x, y, touch); });
}
void focused(int id) { DomForm::focused(id); }

bool keyDown(const std::string& code, const std::string& key, bool control) {
  bool discarded = false;
  act([&] { discarded = ProgramPage::current().view().keyDown({code, key, control}); });
  return discarded;
}

bool discardsTyping() { return ProgramPage::current().window().discardsTyping(); }

void dialogClosed() {
  act([] { ProgramPage::current().view().dialogClosedByUser(); });
}

void frame() { ProgramPage::current().tick(); }

void rescale(int scale) {
  act([scale] { ProgramPage::current().view().rescale(scale); });
}

}  // namespace

EMSCRIPTEN_BINDINGS(gas_user_actions) {
  emscripten::function("gasClicked", &clicked);
  emscripten::function("gasEdited", &edited);
  emscripten::function("gasScrollMoved", &scrollMoved);
  emscripten::function("gasPressed", &pressed);
  emscripten::function("gasFocused", &focused);
  emscripten::function("gasKeyDown", &keyDown);
  emscripten::function("gasDiscardsTyping", &discardsTyping);
  emscripten::function("gasDialogClosed", &dialogClosed);
  emscripten::function("gasFrame", &frame);
  emscripten::function("gasRescale", &rescale);
}

}  // namespace gas::web
