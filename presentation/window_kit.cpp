#include "presentation/window_kit.h"

#include <QGuiApplication>
#include <QPalette>
#include <QStringList>
#include <QStyle>
#include <QTextLayout>

#include "presentation/fonts.h"
#include "presentation/qt_text.h"

namespace gas {

void place(QWidget* widget, const ControlRect& at) { widget->setGeometry(at.left, at.top, at.width, at.height); }

void place(PictureBoxWidget* box, const ControlRect& at) { box->place(at); }

void placePanel(PictureBoxWidget* widget, const ControlRect& at, double points, bool bold, Colour back, Colour fore) {
  place(widget, at);
  PictureBox& box = widget->box();
  box.setFont({kMeiryo, points, bold, false});
  box.setBackColor(back);
  box.setForeColor(fore);
  box.Cls();
}

QFont meiryo(double points, bool bold) { return makeFont(kMeiryo, points, bold); }

QPushButton* makeButton(QWidget* parent, std::string_view caption, const ControlRect& at, const QFont& font) {
  auto* button = new QPushButton(qtText(caption), parent);
  button->setFont(font);
  place(button, at);
  return button;
}

QLabel* makeLabel(QWidget* parent, std::string_view caption, const ControlRect& at, const QFont& font) {
  auto* label = new QLabel(qtText(caption), parent);
  label->setFont(font);
  place(label, at);
  return label;
}

void wrapCaption(QPushButton* button) {
  const QString caption = button->text();
  const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
  QTextLayout layout(caption, button->font());
  QTextOption option;
  option.setWrapMode(QTextOption::WordWrap);
  layout.setTextOption(option);
  QStringList lines;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(button->width() - 2 * frame);
    QString text = caption.mid(line.textStart(), line.textLength());
    while (text.endsWith(QLatin1Char(' '))) text.chop(1);
    lines << text;
  }
  layout.endLayout();
  button->setText(lines.join(QLatin1Char('\n')));
}

void setTextColour(QWidget* label, Colour colour) {
  QPalette colours = label->palette();
  colours.setColor(QPalette::WindowText, qtColour(colour));
  label->setPalette(colours);
}

void setScale(PictureBox& box, const PanelScale& scale) {
  box.Scale(scale.left, scale.top, scale.right, scale.bottom);
}

void setTabOrder(std::initializer_list<QWidget*> order) {
  QWidget* previous = nullptr;
  for (QWidget* widget : order) {
    if (widget->focusPolicy() == Qt::NoFocus) continue;
    if (previous) QWidget::setTabOrder(previous, widget);
    previous = widget;
  }
}

void adoptPlatformColours() {
  const QPalette palette = QGuiApplication::palette();
  setSystemColours({coreColour(palette.color(QPalette::Button)), coreColour(palette.color(QPalette::ButtonText))});
}

}  // namespace gas
