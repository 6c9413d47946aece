#include <gtest/gtest.h>

#include <QGuiApplication>

#include "presentation/program_start.h"

namespace gas {
namespace {

// The desktop file name is the program's application id, made from its name in lower case, so that a
// Wayland compositor and the task bars match its windows to its desktop entry.
TEST(ProgramIdentity, DesktopFileNameIsTheApplicationId) {
  const QString name = QCoreApplication::applicationName();
  QCoreApplication::setApplicationName(QStringLiteral("Corvale"));
  setProgramIdentity();
  EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral(GAS_APP_ID_PREFIX ".corvale"));
  QCoreApplication::setApplicationName(name);
}

}  // namespace
}  // namespace gas
