#include <QApplication>

#include "presentation/fonts.h"
#include "free_expansion/form1.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  gas::installFontSubstitutions();
  lunsett::Form1 form;
  // Esc, Ctrl+Z, the end button and closing the window all end the program at once.
  QObject::connect(&form, &gas::MainForm::programEnded, &app, &QApplication::quit);
  form.Form_Load();
  return QApplication::exec();
}
