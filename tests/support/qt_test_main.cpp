#include <gtest/gtest.h>

#include <QApplication>

#include "presentation/fonts.h"
#include "presentation/window_kit.h"

// Window tests always run headless, whatever the environment says.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  gas::installFontSubstitutions();
  gas::adoptPlatformColours();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
