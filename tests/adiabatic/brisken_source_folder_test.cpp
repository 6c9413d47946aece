#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <string_view>

#include "adiabatic/brisken_texts.h"
#include "adiabatic/brisken_window.h"
#include "presentation/main_window_widget.h"
#include "presentation/qt_text.h"
#include "presentation/text_measure.h"
#include "presentation/web_page.h"
#include "tests/support/opener_command.h"

namespace brisken::testing {
namespace {

QMessageBox* openMessageBox() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) return box;
  }
  return nullptr;
}

// An installed Brisken's sources are a folder; where nothing can open it, the user is told where it is.
TEST(BriskenOnTheDesktop, ASourcesFolderThatNothingOpensIsShownInAMessageBox) {
  if (!std::string_view(BRISKEN_SOURCE_ADDRESS).empty()) GTEST_SKIP() << "this build's sources are a web address";
  constexpr int kNoFileManager = 3;  // xdg-open's status when no program can open the address
  constexpr int kWaitMilliseconds = 2000;
  gas::testing::OpenerCommand command(kNoFileManager);
  gas::DesktopAddressOpener opener(command.path());
  const QString folder = QStringLiteral("/usr/share/doc/kinetic-gas/");
  BriskenWindow window(gas::Platform{.sounds = nullptr,
                                     .settings = nullptr,
                                     .opener = &opener,
                                     .host = nullptr,
                                     .textMeasure = &gas::qtTextMeasure(),
                                     .wallClock = {},
                                     .sourcesAddress = gas::coreText(QUrl::fromLocalFile(folder).toString())});
  gas::MainWindowWidget widget(window);
  widget.show();
  window.load();

  // A box shown with a loop of its own (exec) would hold this test's loop until it closed: the timer closes
  // it, so that such a box is never seen open here and the test fails instead of hanging.
  QTimer closer;
  closer.setSingleShot(true);
  QObject::connect(&closer, &QTimer::timeout, [] {
    if (QMessageBox* box = openMessageBox()) box->close();
  });
  closer.start(2 * kWaitMilliseconds);
  window.GetSource.click();
  ASSERT_TRUE(QTest::qWaitFor([] { return openMessageBox() != nullptr; }, kWaitMilliseconds));
  QMessageBox* box = openMessageBox();
  EXPECT_EQ(box->text(), gas::qtText(texts::kSourcesFolderIs) + folder);
  EXPECT_FALSE(window.ended());
  box->close();
}

}  // namespace
}  // namespace brisken::testing
