#pragma once

#include <QWidget>
#include <map>

#include "core/form.h"

namespace gas {

// A core form on the desktop: a widget for each of its controls, built in the order the form added them
// (which is also their stacking order), kept in step with every change the core makes, and the user's
// actions passed back to the core. It decides nothing: what a click or a typed text means is the core's.
class FormWidget : public QWidget, public FormView {
  Q_OBJECT

 public:
  explicit FormWidget(Form& form, QWidget* parent = nullptr);
  ~FormWidget() override;

  Form& form() const { return form_; }
  // The widget that shows a control; none for a control of another form.
  QWidget* widgetFor(const Control& control) const;
  // The control a widget shows; none for a widget of no control.
  Control* controlOf(const QObject* widget) const;

  // Shows the form at a scale: every control's place and font multiplied by it, the controls shifted by
  // origin (where a full-screen window puts the form). The widget's own size is its owner's to set.
  void showAtScale(double scale, QPoint origin = {});
  double scale() const { return scale_; }
  // The client area at the scale.
  QSize scaledClientSize() const;

  void controlChanged(Control& control, ControlChange what) override;
  void focusRequested(Control& control) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build(Control& control);
  void connectActions(Control& control, QWidget* widget);
  void showChange(Control& control, ControlChange what);
  void applyLook(const Control& control, QWidget* widget);
  // A font of the core's as shown at the scale.
  QFont shownFont(const Font& font) const;
  // The buttons drawn with flat faces and a focus frame (see ButtonStyle).
  void styleButtons();
  void applyTabOrder();
  void followFocus(QWidget* now);

  Form& form_;
  std::map<const Control*, QWidget*> widgets_;
  QMetaObject::Connection focusWatch_;
  double scale_ = 1.0;
  QPoint origin_;
  // While the core's change is being shown, the widgets' own signals of it are not passed back.
  bool showingCoreChange_ = false;
};

}  // namespace gas
