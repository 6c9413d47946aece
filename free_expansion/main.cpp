#include <QApplication>

#include "free_expansion/lunsett_window.h"
#include "presentation/fonts.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  gas::installFontSubstitutions();
  lunsett::LunsettWindow window;
  // Esc, Ctrl+Z, the end button and closing the window all end the program at once.
  QObject::connect(&window, &gas::MainWindow::programEnded, &app, &QApplication::quit);
  window.load();
  return QApplication::exec();
}
