#include <QApplication>

#include "adiabatic/brisken_window.h"
#include "presentation/fonts.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  gas::installFontSubstitutions();
  brisken::BriskenWindow window;
  // Esc, Ctrl+Z and closing the window all end the program at once.
  QObject::connect(&window, &gas::MainWindow::programEnded, &app, &QApplication::quit);
  window.load();
  return QApplication::exec();
}
