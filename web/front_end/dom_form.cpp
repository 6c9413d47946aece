/*
 * Shows a core Form as HTML elements in a container. Each control gets an outer element and a
 * target (the element that takes input and focus), kept in shown_ under the control, and an id in
 * a registry shared by every form. Once attached, the form reports changes through controlChanged
 * and focusRequested, which set the elements to match; the glue reports the user's actions by id
 * to clicked, edited, scrollMoved, pressed and focused, which find the control through the
 * registry. A picture box gets a CanvasSurface attached to its drawing, replayed whenever its
 * place or the page's density changes.
 */
#include "web/front_end/dom_form.h"

#include <utility>
#include <vector>

#include "core/system_colours.h"
#include "core/window_layout.h"
#include "web/front_end/css_font.h"
#include "web/front_end/draw_batch.h"
#include "web/front_end/touch_target.h"

namespace gas::web {

namespace {

using emscripten::val;

// The form is kept beside the control so scrollMoved can reach the form that shows it.
struct Registered {
  DomForm* form;
  Control* control;
};

// Every shown control by its id, which the glue passes back with the user's actions; a removed form leaves
// its ids empty.
std::vector<Registered>& registry() {
  static std::vector<Registered> controls;
  return controls;
}

Control* registeredControl(int id) {
  const auto& controls = registry();
  // Ids out of range, or cleared by a removed form, give null, so actions that arrive for a closed
  // form are dropped.
  return id >= 0 && std::size_t(id) < controls.size() ? controls[std::size_t(id)].control : nullptr;
}

val createElement(const char* tag) { return val::global("document").call<val>("createElement", std::string(tag)); }

std::string pixels(int n) { return std::to_string(n) + "px"; }

const char* kindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::Button: return "button";
    case ControlKind::Label: return "label";
    case ControlKind::TextBox: return "textbox";
    case ControlKind::ScrollBar: return "scrollbar";
    case ControlKind::PictureBox: return "picture";
    case ControlKind::Frame: return "frame";
    case ControlKind::OptionButton: return "option";
  }
  return "";
}

// toggle with a second argument sets the class on or off rather than flipping it.
void setClass(val element, const char* name, bool on) { element["classList"].call<void>("toggle", std::string(name), on); }

}  // namespace

DomForm::DomForm(Form& form, val container, int scale) : form_(form), container_(std::move(container)), scale_(scale) {
  container_["style"].set("font", cssFont(form.font()));
  // build looks a parent up in shown_, so a control whose parent comes later in this list is
  // appended to the container instead.
  for (const auto& control : form.controls()) build(*control);
  // Tab order comes after building because focusTarget finds only controls already in shown_.
  applyTabOrder();
  // From here the form's changes and focus requests reach this object.
  form.attach(this);
  // Flushing draws now the resizes and replays that building the picture boxes queued.
  drawBatch().flush();
}

DomForm::~DomForm() {
  // Detaching first stops change notifications reaching a form being taken apart.
  form_.attach(nullptr);
  for (auto& [control, shown] : shown_) {
    // The slot is emptied, not erased, so the ids of controls on other forms stay valid indices.
    registry()[std::size_t(shown.id)] = {nullptr, nullptr};
    // The box outlives its canvas (the speed dialog opens again): it draws on nothing until shown anew.
    if (shown.box) shown.box->drawing().attach(nullptr);
    shown.element.call<void>("remove");
  }
}

void DomForm::build(Control& control) {
  // The id is the control's index in the registry, which only grows.
  const int id = int(registry().size());
  registry().push_back({this, &control});
  val element = val::null();
  val target = val::null();
  switch (control.kind()) {
    case ControlKind::Button:
      element = target = createElement("button");
      element.set("type", std::string("button"));
      break;
    case ControlKind::Label: element = target = createElement("div"); break;
    case ControlKind::TextBox:
      element = target = createElement("input");
      element.set("type", std::string("text"));
      element.set("autocomplete", std::string("off"));
      element.set("spellcheck", false);
      break;
    case ControlKind::ScrollBar:
      // The track between the two arrow buttons of a classic scroll bar.
      element = createElement("div");
      target = createElement("input");
      target.set("type", std::string("range"));
      // The arrow buttons take tabIndex -1 to stay out of keyboard order; with the range inserted
      // after the first child the order is down arrow, track, up arrow.
      for (const char* arrow : {"gas-step-down", "gas-step-up"}) {
        val button = createElement("button");
        button.set("type", std::string("button"));
        button.set("tabIndex", -1);
        button.set("className", std::string(arrow));
        element.call<void>("append", button);
      }
      element["firstChild"].call<void>("after", target);
      break;
    case ControlKind::Frame:
      element = createElement("div");
      // An empty first div, then a span that is the target and shows the caption.
      element.call<void>("append", createElement("div"));
      target = createElement("span");
      element.call<void>("append", target);
      break;
    case ControlKind::OptionButton:
      element = createElement("label");
      target = createElement("input");
      target.set("type", std::string("radio"));
      // The radio name is the parent's name, or the form's for a top-level option, so the browser
      // checks one option per container.
      target.set("name", "option-group-" + (control.parent() ? control.parent()->name() : form_.name()));
      element.call<void>("append", target);
      element.call<void>("append", createElement("span"));
      break;
    case ControlKind::PictureBox:
      element = createElement("div");
      target = createElement("canvas");
      element.call<void>("append", target);
      break;
  }
  element["classList"].call<void>("add", std::string("gas-") + kindName(control.kind()));
  element["dataset"].set("control", control.name());
  val parent = container_;
  if (control.parent()) {
    if (const auto it = shown_.find(control.parent()); it != shown_.end()) parent = it->second.element;
  }
  parent.call<void>("append", element);

  Shown& shown = shown_.emplace(&control, Shown{id, element, target, nullptr, nullptr, {}}).first->second;
  if (control.kind() == ControlKind::PictureBox) {
    shown.box = &static_cast<PictureBoxControl&>(control).box();
    // The surface is owned by the shown entry; the box's drawing only points at it.
    shown.surface = std::make_unique<CanvasSurface>(target);
    shown.box->drawing().attach(shown.surface.get());
    setClass(element, "sunken", shown.box->border() == PictureBox::Border::Sunken);
  }
  // Every change but Caret is shown once so the new element starts out matching the control.
  for (const ControlChange what : {ControlChange::Caption, ControlChange::Font, ControlChange::Value,
                                   ControlChange::Checked, ControlChange::Look, ControlChange::Place,
                                   ControlChange::Enabled, ControlChange::Visible}) {
    showChange(control, what);
  }
  // The glue is handed the id, which it passes back with the user's actions on these elements.
  val::module_property("gasWire")(element, target, std::string(kindName(control.kind())), id);
}

val DomForm::focusTarget(const Control& control) const {
  const auto it = shown_.find(&control);
  return it == shown_.end() ? val::null() : it->second.target;
}

void DomForm::scrollOnRelease(const Control& bar, std::function<void(int)> dragged) {
  // With a callback set, a drag's intermediate values go to it and only the release scrolls the
  // control (see scrollMoved).
  if (const auto it = shown_.find(&bar); it != shown_.end()) it->second.dragged = std::move(dragged);
}

void DomForm::rescale(int scale) {
  // Only a change of density redraws; then only picture boxes are placed again, since only their
  // canvases depend on it.
  if (scale == scale_) return;
  scale_ = scale;
  for (auto& [control, shown] : shown_) {
    if (shown.surface) showPlace(*control, shown);
  }
  drawBatch().flush();
}

void DomForm::controlChanged(Control& control, ControlChange what) { showChange(control, what); }

void DomForm::focusRequested(Control& control) {
  val target = focusTarget(control);
  if (!target.isNull()) target.call<void>("focus");
}

void DomForm::showChange(Control& control, ControlChange what) {
  const auto it = shown_.find(&control);
  if (it == shown_.end()) return;
  Shown& shown = it->second;
  val target = shown.target;
  switch (what) {
    case ControlChange::Caption:
      switch (control.kind()) {
        case ControlKind::TextBox:
          // The value is written only when it differs, so an edit echoed back from the control
          // does not rewrite the input as it is typed.
          if (target["value"].as<std::string>() != control.caption()) target.set("value", control.caption());
          break;
        case ControlKind::OptionButton:
          // An option's caption is its span, the label's last child.
          shown.element["lastChild"].set("textContent", control.caption());
          break;
        case ControlKind::ScrollBar:
        // Scroll bars and picture boxes show no caption.
        case ControlKind::PictureBox:
          break;
        default:
          target.set("textContent", control.caption());
      }
      break;
    case ControlChange::Visible: shown.element.set("hidden", !control.visible()); break;
    case ControlChange::Enabled:
      if (control.kind() == ControlKind::ScrollBar) {
        // The arrow buttons are enabled and disabled with the bar.
        shown.element["firstChild"].set("disabled", !control.enabled());
        shown.element["lastChild"].set("disabled", !control.enabled());
      }
      // Labels, frames and pictures have no disabled property to set on their target; they get
      // only the class below.
      if (control.kind() != ControlKind::Label && control.kind() != ControlKind::Frame &&
          control.kind() != ControlKind::PictureBox) {
        target.set("disabled", !control.enabled());
      }
      setClass(shown.element, "disabled", !control.enabled());
      break;
    case ControlChange::Font: shown.element["style"].set("font", cssFont(control.font())); break;
    case ControlChange::Place: showPlace(control, shown); break;
    case ControlChange::Value:
      if (control.kind() == ControlKind::ScrollBar) {
        target.set("min", control.range().minimum);
        target.set("max", control.range().maximum);
        target.set("step", 1);
        target["dataset"].set("smallChange", control.range().smallChange);
        // The value is set after min and max so the range input does not clamp it to the old
        // range.
        target.set("value", std::to_string(control.value()));
        target.call<void>("setAttribute", std::string("aria-valuenow"), std::to_string(control.value()));
      }
      break;
    case ControlChange::Checked:
      if (control.kind() == ControlKind::OptionButton) target.set("checked", control.checked());
      break;
    case ControlChange::Caret:
      // An empty caret leaves the selection alone; otherwise the selection collapses to the caret.
      if (control.kind() == ControlKind::TextBox && control.caret()) {
        target.call<void>("setSelectionRange", *control.caret(), *control.caret());
      }
      break;
    case ControlChange::Look: showLook(control, shown); break;
  }
}

void DomForm::showPlace(const Control& control, Shown& shown) {
  const ControlRect& at = control.rect();
  val style = shown.element["style"];
  style.set("left", pixels(at.left));
  style.set("top", pixels(at.top));
  style.set("width", pixels(at.width));
  style.set("height", pixels(at.height));
  // A scroll bar's thumb and arrow buttons are as tall as the bar.
  if (control.kind() == ControlKind::ScrollBar) {
    // The height goes into a CSS variable that the page's stylesheet can read for the thumb and
    // arrows.
    style.call<void>("setProperty", std::string("--bar-height"), pixels(at.height));
  }
  if (!shown.surface) return;
  // The interior is the core's; what it shows is drawn anew at the page's density.
  const PictureBox& box = static_cast<const PictureBoxControl&>(control).box();
  // A sunken box's canvas is inset by the border width on the left and top.
  const int border = box.border() == PictureBox::Border::Sunken ? kPictureBoxBorder : 0;
  val canvasStyle = shown.target["style"];
  canvasStyle.set("left", pixels(border));
  canvasStyle.set("top", pixels(border));
  canvasStyle.set("width", pixels(box.innerWidth()));
  canvasStyle.set("height", pixels(box.innerHeight()));
  // Resizing clears the canvas, so the box's recorded drawing is replayed onto it at the new size
  // and density.
  shown.surface->resize(box.innerWidth(), box.innerHeight(), scale_);
  box.drawing().replay(*shown.surface);
}

void DomForm::showLook(const Control& control, Shown& shown) {
  const ControlLook& look = control.look();
  val style = shown.element["style"];
  // An empty string removes the inline colour, leaving the stylesheet's.
  style.set("color", look.textColour ? cssColour(*look.textColour) : std::string());
  if (look.faceColour) {
    style.set("backgroundColor", cssColour(*look.faceColour));
  } else if (look.opaque) {
    // An opaque control without a face colour of its own takes the system's button face.
    style.set("backgroundColor", cssColour(buttonFaceColour()));
  } else {
    style.set("backgroundColor", std::string());
  }
  setClass(shown.element, "wrapped", look.wordWrap || look.wrapsCaption);
  setClass(shown.element, "top", look.topAligned);
  setClass(shown.element, "link", look.link);
}

void DomForm::applyTabOrder() {
  // Tab indices count from 1 in the form's tab order; unfocusable or unshown controls are skipped
  // without using a number.
  int index = 1;
  for (const Control* control : form_.tabOrder()) {
    val target = focusTarget(*control);
    if (!control->focusable() || target.isNull()) continue;
    target.set("tabIndex", index++);
  }
}

void DomForm::clicked(int id) {
  // A disabled control ignores a click even when the glue reports one.
  if (Control* control = registeredControl(id); control && control->enabled()) control->click();
}

void DomForm::edited(int id, const std::string& text) {
  if (Control* control = registeredControl(id)) control->edit(text);
}

void DomForm::scrollMoved(int id, int value, bool released) {
  Control* control = registeredControl(id);
  if (!control) return;
  // The registry gives the form that owns this control, which need not be this form.
  DomForm* form = registry()[std::size_t(id)].form;
  const Shown& shown = form->shown_.at(control);
  if (shown.dragged) {
    // With a callback, moving to 5 calls dragged(5) and releasing at 7 calls scroll(7); without
    // one, each move scrolls and the release is ignored.
    released ? control->scroll(value) : shown.dragged(value);
  } else if (!released) {
    control->scroll(value);
  }
}

void DomForm::pressed(int id, double pixelX, double pixelY, bool touch) {
  Control* control = registeredControl(id);
  // Only picture boxes take presses.
  if (!control || control->kind() != ControlKind::PictureBox) return;
  auto& picture = *static_cast<PictureBoxControl*>(control);
  // A touch's point is moved by touchTarget, using the box's drawing and back colour; a mouse
  // press is used where it lands.
  const PixelPoint at = touch ? touchTarget(picture.box().drawing(), picture.box().BackColor(), {pixelX, pixelY})
                              : PixelPoint{pixelX, pixelY};
  picture.mouseDown(at.x, at.y);
}

void DomForm::focused(int id) {
  // The move of focus is reported to the control's own form.
  if (Control* control = registeredControl(id)) control->form().focusMoved(control);
}

}  // namespace gas::web
