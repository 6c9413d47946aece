#include <QApplication>

#include "fonts.h"
#include "form1.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  gas::installFontSubstitutions();
  lunsett::Form1 form;
  form.Form_Load();
  return QApplication::exec();
}
