#include <QApplication>

#include "equilibrium/corvale_window.h"
#include "presentation/fonts.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  gas::installFontSubstitutions();
  corvale::CorvaleWindow window;
  // Esc, Ctrl+Z, the end button and closing the window all end the program at once.
  QObject::connect(&window, &gas::MainWindow::programEnded, &app, &QApplication::quit);
  window.load();
  return QApplication::exec();
}
