/*
 * Builds one Qt widget for each control of a core form and keeps it in step with the core. The
 * core reports changes through controlChanged, and showChange copies each kind of change onto the
 * widget. The widgets' signals, and clicks on labels caught by the event filter, call back into
 * the control. A guard flag blocks those callbacks while a change from the core is being shown, so
 * that echoes of the core's own changes are not passed back as user actions. Focus changes
 * anywhere in the application are watched, and the form is told when one of its own widgets gains
 * focus.
 */
#include "presentation/form_widget.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "presentation/button_style.h"
#include "presentation/fonts.h"
#include "presentation/picture_box_widget.h"
#include "presentation/qt_text.h"
#include "presentation/screen_fit.h"
#include "presentation/text_measure.h"
#include "presentation/window_kit.h"

namespace gas {

namespace {

// Showing a core change must not come back as the user's action.
class ShowingCoreChange {
 public:
  // The previous value is saved and restored rather than cleared, so a guard nested inside another
  // (showChange calling itself, or build inside a guarded caller) leaves the flag set until the
  // outermost guard ends.
  explicit ShowingCoreChange(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
  ~ShowingCoreChange() { flag_ = was_; }
  ShowingCoreChange(const ShowingCoreChange&) = delete;
  ShowingCoreChange& operator=(const ShowingCoreChange&) = delete;

 private:
  bool& flag_;
  bool was_;
};

}  // namespace

// The order of these steps matters. build() finds a control's parent widget through widgetFor, so
// a frame must come before its children in controls(); otherwise the child is created without a
// parent. The buttons are styled and the tab order is set only after every widget exists. The form
// is attached last, so the core reports changes only to a widget that is fully built.
FormWidget::FormWidget(Form& form, QWidget* parent) : QWidget(parent), form_(form) {
  setObjectName(QString::fromStdString(form.name()));
  setFixedSize(form.clientWidth(), form.clientHeight());
  setFont(shownFont(form.font()));
  for (const auto& control : form.controls()) build(*control);
  styleButtons();
  applyTabOrder();
  form.attach(this);
  focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { followFocus(now); });
}

FormWidget::~FormWidget() {
  // The widgets go after this: the focus moving away from them as they go is no longer the form's business.
  disconnect(focusWatch_);
  // Detaching the form stops the core from calling controlChanged or focusRequested on a widget
  // that is being destroyed.
  form_.attach(nullptr);
}

// The form's font is reset first, so controls without a font of their own inherit the new scaled
// font. Font is applied before Place because placing a wrapping button wraps its caption again,
// and that wrapping must use the new font.
void FormWidget::showAtScale(double scale, QPoint origin) {
  scale_ = scale;
  origin_ = origin;
  setFont(shownFont(form_.font()));
  const ShowingCoreChange showing(showingCoreChange_);
  for (const auto& control : form_.controls()) {
    showChange(*control, ControlChange::Font);
    showChange(*control, ControlChange::Place);
  }
}

QSize FormWidget::scaledClientSize() const {
  return {scaledLength(form_.clientWidth(), scale_), scaledLength(form_.clientHeight(), scale_)};
}

QFont FormWidget::shownFont(const Font& font) const {
  QFont shown = qtFont(font);
  shown.setPixelSize(scaledFontPixels(shown.pixelSize(), scale_));
  return shown;
}

QWidget* FormWidget::widgetFor(const Control& control) const {
  const auto it = widgets_.find(&control);
  return it == widgets_.end() ? nullptr : it->second;
}

// A linear scan over the map's values. A widget that shows no control, including a null widget
// when focus leaves the application, gives null.
Control* FormWidget::controlOf(const QObject* widget) const {
  for (const auto& [control, shown] : widgets_) {
    if (shown == widget) return const_cast<Control*>(control);
  }
  return nullptr;
}

void FormWidget::build(Control& control) {
  QWidget* parent = control.parent() ? widgetFor(*control.parent()) : this;
  QWidget* widget = nullptr;
  const QString caption = qtText(control.caption());
  switch (control.kind()) {
    case ControlKind::Button: widget = new QPushButton(caption, parent); break;
    case ControlKind::Label: widget = new QLabel(caption, parent); break;
    case ControlKind::TextBox: widget = new QLineEdit(caption, parent); break;
    case ControlKind::ScrollBar: widget = new QScrollBar(Qt::Horizontal, parent); break;
    case ControlKind::Frame: widget = new QGroupBox(caption, parent); break;
    case ControlKind::OptionButton: widget = new QRadioButton(caption, parent); break;
    case ControlKind::PictureBox:
      widget = new PictureBoxWidget(static_cast<PictureBoxControl&>(control).box(), parent);
      break;
  }
  widget->setObjectName(QString::fromStdString(control.name()));
  widgets_[&control] = widget;
  // Setting the starting range, value and checked state makes the widgets emit their change
  // signals. The guard keeps those signals from reaching the core, and the signals are connected
  // only after this step anyway. The caption is left out of the list because the constructors
  // above already set it.
  const ShowingCoreChange showing(showingCoreChange_);
  for (const ControlChange what : {ControlChange::Font, ControlChange::Value, ControlChange::Checked,
                                   ControlChange::Look, ControlChange::Place, ControlChange::Enabled,
                                   ControlChange::Visible}) {
    showChange(control, what);
  }
  connectActions(control, widget);
}

void FormWidget::connectActions(Control& control, QWidget* widget) {
  if (auto* button = qobject_cast<QPushButton*>(widget)) {
    connect(button, &QPushButton::clicked, this, [&control] { control.click(); });
  } else if (auto* option = qobject_cast<QRadioButton*>(widget)) {
    connect(option, &QRadioButton::clicked, this, [this, &control] {
      if (!showingCoreChange_) control.click();
    });
  } else if (auto* box = qobject_cast<QLineEdit*>(widget)) {
    connect(box, &QLineEdit::textChanged, this, [this, &control](const QString& text) {
      // QLineEdit emits textChanged for setText as well as for typing, so without this guard each
      // caption shown from the core would come back as an edit.
      if (!showingCoreChange_) control.edit(coreText(text));
    });
  } else if (auto* bar = qobject_cast<QScrollBar*>(widget)) {
    connect(bar, &QScrollBar::valueChanged, this, [this, &control](int value) {
      // setRange and setValue in showChange also emit valueChanged, and the guard drops those
      // signals.
      if (!showingCoreChange_) control.scroll(value);
    });
  } else if (auto* picture = qobject_cast<PictureBoxWidget*>(widget)) {
    auto& box = static_cast<PictureBoxControl&>(control);
    connect(picture, &PictureBoxWidget::pressedAt, this, [&box](double x, double y) { box.mouseDown(x, y); });
    connect(picture, &PictureBoxWidget::Click, this, [&control] { control.click(); });
  } else if (qobject_cast<QLabel*>(widget)) {
    // A label is clicked where the mouse is released over it.
    widget->installEventFilter(this);
  }
}

// Only labels shown as links are underlined on hover. A mouse release counts as a click only when
// it falls inside the label. For example, if the user presses on the label, drags off and releases
// outside it, no click happens and the event passes on.
bool FormWidget::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
    const Control* control = controlOf(watched);
    if (auto* label = qobject_cast<QLabel*>(watched); label && control && control->look().link) {
      QFont font = label->font();
      font.setUnderline(event->type() == QEvent::Enter);
      label->setFont(font);
    }
  }
  if (event->type() == QEvent::MouseButtonRelease) {
    auto* label = qobject_cast<QLabel*>(watched);
    Control* control = controlOf(watched);
    if (label && control && label->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
      control->click();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// This is the core's entry point for every change it makes. The guard covers everything showChange
// does, including its nested calls.
void FormWidget::controlChanged(Control& control, ControlChange what) {
  const ShowingCoreChange showing(showingCoreChange_);
  showChange(control, what);
}

void FormWidget::showChange(Control& control, ControlChange what) {
  QWidget* widget = widgetFor(control);
  if (!widget) return;
  const QString caption = qtText(control.caption());
  switch (what) {
    case ControlChange::Caption:
      if (auto* button = qobject_cast<QPushButton*>(widget)) {
        button->setText(caption);
        if (control.look().wrapsCaption) wrapCaption(button);
      } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(caption);
      } else if (auto* box = qobject_cast<QLineEdit*>(widget)) {
        // When the user types, the core usually reports back the same text. Skipping the setText
        // in that case stops it from resetting the caret and emitting another textChanged.
        if (box->text() != caption) box->setText(caption);
      } else if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
        frame->setTitle(caption);
      } else if (auto* option = qobject_cast<QRadioButton*>(widget)) {
        option->setText(caption);
      }
      break;
    case ControlChange::Visible: widget->setVisible(control.visible()); break;
    case ControlChange::Enabled: widget->setEnabled(control.enabled()); break;
    case ControlChange::Font:
      // A control without a font of its own follows the form's, at whatever scale.
      if (control.hasOwnFont()) {
        widget->setFont(shownFont(control.font()));
      } else if (widget->testAttribute(Qt::WA_SetFont)) {
        widget->setFont(QFont());
      }
      break;
    case ControlChange::Place: {
      const ControlRect at = scaledRect(control.rect(), scale_);
      // Controls inside a frame are placed in the frame, which is shifted already.
      const QPoint shift = control.parent() ? QPoint() : origin_;
      const QRect placed = QRect(at.left, at.top, at.width, at.height).translated(shift);
      if (auto* picture = qobject_cast<PictureBoxWidget*>(widget)) {
        picture->showAt(placed, scale_);
      } else {
        widget->setGeometry(placed);
      }
      // Where a caption wraps depends on the control's width, so every change of place wraps the
      // caption again.
      if (control.look().wrapsCaption) showChange(control, ControlChange::Caption);
      break;
    }
    case ControlChange::Value:
      if (auto* bar = qobject_cast<QScrollBar*>(widget)) {
        // The range is set before the value so the value is not clamped to the old range. For
        // example, with an old range of 0 to 10 and a new value of 50 in a range of 0 to 100,
        // setting the value first would leave 10.
        bar->setRange(control.range().minimum, control.range().maximum);
        bar->setSingleStep(control.range().smallChange);
        bar->setPageStep(control.range().largeChange);
        bar->setValue(control.value());
      }
      break;
    case ControlChange::Checked:
      if (auto* option = qobject_cast<QRadioButton*>(widget)) option->setChecked(control.checked());
      break;
    case ControlChange::Caret:
      // A caret position is applied only when the core gives one.
      if (auto* box = qobject_cast<QLineEdit*>(widget); box && control.caret()) box->setCursorPosition(*control.caret());
      break;
    case ControlChange::Look: applyLook(control, widget); break;
  }
}

void FormWidget::applyLook(const Control& control, QWidget* widget) {
  const ControlLook& look = control.look();
  // The palette is changed only when the look names a colour, so otherwise the widget keeps the
  // palette it inherits.
  if (look.textColour || look.faceColour) {
    QPalette colours = widget->palette();
    if (look.textColour) colours.setColor(QPalette::WindowText, qtColour(*look.textColour));
    if (look.faceColour) colours.setColor(QPalette::Button, qtColour(*look.faceColour));
    widget->setPalette(colours);
  }
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    label->setWordWrap(look.wordWrap);
    if (look.topAligned) label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setAutoFillBackground(look.opaque);
    if (look.link) {
      // A link is pointed at with the hand, underlined under the mouse, and reached with Tab.
      label->setCursor(Qt::PointingHandCursor);
      // A label has no focus by default. StrongFocus is what lets applyTabOrder include a link
      // label, because it skips widgets with NoFocus.
      label->setFocusPolicy(Qt::StrongFocus);
    }
  }
  if (auto* button = qobject_cast<QPushButton*>(widget)) {
    // This is set on every button, true or false, so a look that drops its face colour also clears
    // the flag ButtonStyle reads.
    button->setProperty(ButtonStyle::kFlatFaceProperty, look.faceColour.has_value());
    if (look.wrapsCaption) wrapCaption(button);
  }
}

void FormWidget::styleButtons() {
  // Made after the buttons, the style is the last of the form's children to go, after every button using it.
  auto* style = new ButtonStyle;
  // The form widget owns the style and deletes it along with its other children.
  style->setParent(this);
  for (const auto& [control, widget] : widgets_) {
    if (auto* button = qobject_cast<QPushButton*>(widget)) button->setStyle(style);
  }
}

// Links the widgets in the core's tab order, pairing each one with the previous widget kept.
// Controls without a widget, or whose widget cannot take focus, are skipped without breaking the
// chain.
void FormWidget::applyTabOrder() {
  QWidget* previous = nullptr;
  for (const Control* control : form_.tabOrder()) {
    QWidget* widget = widgetFor(*control);
    if (!widget || widget->focusPolicy() == Qt::NoFocus) continue;
    if (previous) QWidget::setTabOrder(previous, widget);
    previous = widget;
  }
}

void FormWidget::focusRequested(Control& control) {
  if (QWidget* widget = widgetFor(control)) widget->setFocus();
}

void FormWidget::followFocus(QWidget* now) {
  // The core is told only when focus lands on one of this form's widgets. Focus moving to another
  // window, or to nothing, is ignored.
  if (Control* control = controlOf(now)) form_.focusMoved(control);
}

}  // namespace gas
