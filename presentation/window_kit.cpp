/*
 * Connects the platform to the core's forms. It copies the theme's button colours into the core
 * and rewrites a button caption with explicit line breaks where it no longer fits.
 */
#include "presentation/window_kit.h"

#include <QGuiApplication>
#include <QPalette>
#include <QStringList>
#include <QStyle>
#include <QTextLayout>

#include "core/system_colours.h"
#include "presentation/qt_text.h"

namespace gas {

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
    // Each line may use the button's width less the frame on both sides; a button 173 wide with a
    // frame of 2 leaves 169 pixels.
    line.setLineWidth(button->width() - 2 * frame);
    QString text = caption.mid(line.textStart(), line.textLength());
    while (text.endsWith(QLatin1Char(' '))) text.chop(1);
    lines << text;
  }
  layout.endLayout();
  button->setText(lines.join(QLatin1Char('\n')));
}

void adoptPlatformColours() {
  const QPalette palette = QGuiApplication::palette();
  setSystemColours({coreColour(palette.color(QPalette::Button)), coreColour(palette.color(QPalette::ButtonText))});
}

}  // namespace gas
