#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <initializer_list>

#include "presentation/picture_box.h"
#include "presentation/window_layout.h"

// Building a window from its layout table: each control at its place, in its font, with its caption.
namespace gas {

// The window system's colours for button faces and their text.
QColor buttonFaceColour();
QColor buttonTextColour();

void place(QWidget* widget, const ControlRect& at);
void place(PictureBox* box, const ControlRect& at);

// A picture box as designed: at its place, its text in Meiryo at the size, its colours (the window
// system's button face and button text unless given), cleared.
void placePanel(PictureBox* box, const ControlRect& at, double points, bool bold, const QColor& back = buttonFaceColour(),
                const QColor& fore = buttonTextColour());

// The face the windows' own texts are set in.
QFont meiryo(double points, bool bold = false);

QPushButton* makeButton(QWidget* parent, const QString& caption, const ControlRect& at, const QFont& font);
QLabel* makeLabel(QWidget* parent, const QString& caption, const ControlRect& at, const QFont& font);

// Breaks the button's caption into lines that fit its width, at blanks where it can, as the platform's
// buttons wrap a long caption; trailing blanks of a line are dropped.
void wrapCaption(QPushButton* button);

// A label's text colour.
void setTextColour(QWidget* label, const QColor& colour);

void setScale(PictureBox& box, const PanelScale& scale);

// The keyboard focus moves through the controls in this order; those that take no focus are passed over.
void setTabOrder(std::initializer_list<QWidget*> order);

}  // namespace gas
