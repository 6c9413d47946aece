#pragma once

#include <QApplication>

#include "presentation/fonts.h"
#include "presentation/main_window.h"
#include "presentation/qt_translations.h"
#include "presentation/window_kit.h"

namespace gas {

// A program from start to end: the application with the font substitutions and Qt's own texts in Japanese,
// then the program's main window, loaded. Whatever ends the program in the window (its keys, its end
// button, closing it) ends the application. Returns the application's exit status.
template <typename Window>
int runProgram(int argc, char** argv) {
  QApplication app(argc, argv);
  installFontSubstitutions();
  adoptPlatformColours();
  installQtJapaneseTexts(app);
  Window window;
  QObject::connect(&window, &MainWindow::programEnded, &app, &QApplication::quit);
  window.load();
  return QApplication::exec();
}

}  // namespace gas
