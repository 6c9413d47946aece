#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <initializer_list>

#include "core/colour.h"
#include "core/picture_box.h"
#include "core/system_colours.h"
#include "presentation/picture_box_widget.h"
#include "core/window_layout.h"

// Building a window from its layout table: each control at its place, in its font, with its caption.
namespace gas {

// The platform theme's colours for button faces and their text become the core's.
void adoptPlatformColours();

void place(QWidget* widget, const ControlRect& at);
void place(PictureBoxWidget* box, const ControlRect& at);

// A picture box as designed: at its place, its text in Meiryo at the size, its colours (the window
// system's button face and button text unless given), cleared.
void placePanel(PictureBoxWidget* box, const ControlRect& at, double points, bool bold, Colour back = buttonFaceColour(),
                Colour fore = buttonTextColour());

// The face the windows' own texts are set in.
QFont meiryo(double points, bool bold = false);

QPushButton* makeButton(QWidget* parent, std::string_view caption, const ControlRect& at, const QFont& font);
QLabel* makeLabel(QWidget* parent, std::string_view caption, const ControlRect& at, const QFont& font);

// Breaks the button's caption into lines that fit its width, at blanks where it can, as the platform's
// buttons wrap a long caption; trailing blanks of a line are dropped.
void wrapCaption(QPushButton* button);

// A label's text colour.
void setTextColour(QWidget* label, Colour colour);

void setScale(PictureBox& box, const PanelScale& scale);

// The keyboard focus moves through the controls in this order; those that take no focus are passed over.
void setTabOrder(std::initializer_list<QWidget*> order);

}  // namespace gas
