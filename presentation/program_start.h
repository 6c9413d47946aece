#pragma once

#include <QApplication>

#include "presentation/fonts.h"
#include "presentation/main_window.h"
#include "presentation/qt_translations.h"

namespace gas {

// What a desktop shows of the running program besides its window: the desktop file name, its application id
// (so that task bars, and under Wayland the compositor, match its windows to its desktop entry), and the
// windows' icon, read from the installed icon theme (or its mirror in the build folder).
void setProgramIdentity();

// A program from start to end: the application with the font substitutions and Qt's own texts in Japanese,
// then the program's main window, loaded. Whatever ends the program in the window (its keys, its end
// button, closing it) ends the application. Returns the application's exit status.
template <typename Window>
int runProgram(int argc, char** argv) {
  QApplication app(argc, argv);
  setProgramIdentity();
  installFontSubstitutions();
  installQtJapaneseTexts(app);
  Window window;
  QObject::connect(&window, &MainWindow::programEnded, &app, &QApplication::quit);
  window.load();
  return QApplication::exec();
}

}  // namespace gas
