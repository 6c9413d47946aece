#pragma once

#include <QPushButton>

// What the desktop adds to the core's forms: the platform's colours and a button's wrapped caption.
namespace gas {

// The platform theme's colours for button faces and their text become the core's.
void adoptPlatformColours();

// Breaks the button's caption into lines that fit its width, at blanks where it can, as the platform's
// buttons wrap a long caption; trailing blanks of a line are dropped.
void wrapCaption(QPushButton* button);

}  // namespace gas
