#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <functional>
#include <memory>
#include <string>

#include "free_expansion/lunsett_rules.h"
#include "core/main_window.h"
#include "presentation/main_window_widget.h"
#include "presentation/qt_translations.h"
#include "tests/support/programs.h"

namespace gas {
namespace {

// The common controls alone: the count box and its scroll bar are what Qt fills with menus of its own.
class CountCore : public MainWindow {
 public:
  CountCore() : MainWindow("Form1", gas::variant(Program::Lunsett), lunsett::kWindowRules, {}) {
    txtN.place({10, 10, 60, 30});
    hsbN.place({80, 15, 150, 20});
  }
  void load() override {}
  bool realRunGoingOn() const override { return false; }
  void onStartClicked() override {}
};

// The same on the desktop; the core comes first, so that it outlives the widgets that show it.
struct CountCoreHolder {
  CountCore core;
};

class CountWindow : private CountCoreHolder, public MainWindowWidget {
 public:
  CountWindow() : MainWindowWidget(core) {}
  QWidget* txtN = widgetFor(core.txtN);
  QWidget* hsbN = widgetFor(core.hsbN);
};

// The texts of the context menu that a right click on the widget opens, separators left out, shortcuts cut
// off. A menu that Qt runs modally is read from inside its own event loop.
QStringList contextMenuTexts(QWidget* widget) {
  QStringList texts;
  const auto read = [&texts] {
    QPointer<QMenu> menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu || !texts.isEmpty()) return;
    for (const QAction* action : menu->actions()) {
      if (!action->isSeparator()) texts << action->text().section(u'\t', 0, 0);
    }
    menu->close();
  };
  QTimer::singleShot(0, widget, read);
  const QPoint at = widget->rect().center();
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
  QApplication::sendEvent(widget, &event);
  read();
  return texts;
}

struct MenuCase {
  std::string name;
  std::function<QWidget*(CountWindow&)> widget;
  QStringList texts;
};

class QtJapaneseTexts : public ::testing::TestWithParam<MenuCase> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(installQtJapaneseTexts(*qApp)) << "Qt's Japanese catalogue qtbase_ja is not installed";
    window = std::make_unique<CountWindow>();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }
  void TearDown() override {
    window.reset();
    for (QTranslator* translator : qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
      QCoreApplication::removeTranslator(translator);
      delete translator;
    }
  }

  std::unique_ptr<CountWindow> window;
};

INSTANTIATE_TEST_SUITE_P(
    ContextMenus, QtJapaneseTexts,
    ::testing::Values(
        MenuCase{"CountBox",
                 [](CountWindow& w) { return w.txtN; },
                 {QStringLiteral("元に戻す(&U)"), QStringLiteral("やり直す(&R)"), QStringLiteral("切り取り(&T)"),
                  QStringLiteral("コピー(&C)"), QStringLiteral("貼り付け(&P)"), QStringLiteral("削除"),
                  QStringLiteral("すべてを選択")}},
        MenuCase{"CountScrollBar",
                 [](CountWindow& w) { return w.hsbN; },
                 {QStringLiteral("ここにスクロール"), QStringLiteral("左端にスクロール"),
                  QStringLiteral("右端にスクロール"), QStringLiteral("１ページ左へスクロール"),
                  QStringLiteral("１ページ右へスクロール"), QStringLiteral("左へスクロール"),
                  QStringLiteral("右へスクロール")}}),
    [](const auto& info) { return info.param.name; });

TEST_P(QtJapaneseTexts, ContextMenuReadsInJapanese) {
  EXPECT_EQ(contextMenuTexts(GetParam().widget(*window)), GetParam().texts);
}

}  // namespace
}  // namespace gas
