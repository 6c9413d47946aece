#pragma once

#include <QApplication>
#include <QScreen>
#include <functional>
#include <memory>

#include "core/main_window.h"
#include "presentation/fonts.h"
#include "presentation/main_window_widget.h"
#include "presentation/qt_translations.h"
#include "presentation/qt_text.h"
#include "presentation/sounds.h"
#include "presentation/source_address.h"
#include "presentation/speed_setting.h"
#include "presentation/text_measure.h"
#include "presentation/web_page.h"
#include "presentation/window_kit.h"

namespace gas {

// Ends the desktop program: its window closes and the application quits.
class DesktopHost final : public ProgramHost {
 public:
  void endProgram() override {
    if (window) window->close();
    QApplication::quit();
  }
  QWidget* window = nullptr;
};

// A program from start to end: the application with the font substitutions and Qt's own texts in Japanese,
// then the program's main window, shown and loaded. Whatever ends the program in the window (its keys, its
// end button, closing it) ends the application. Returns the application's exit status.
template <typename Window>
int runProgram(int argc, char** argv) {
  QApplication app(argc, argv);
  installFontSubstitutions();
  adoptPlatformColours();
  installQtJapaneseTexts(app);
  SpeedSetting setting;
  DesktopAddressOpener opener;
  DesktopHost host;
  Window window(Platform{.sounds = &desktopSounds(),
                         .settings = &setting,
                         .opener = &opener,
                         .host = &host,
                         .textMeasure = &qtTextMeasure(),
                         .wallClock = {},
                         .sourcesAddress = coreText(projectSourcesAddress())});
  // The window's own title stays empty; the platform shows the application's display name instead, in the
  // title bar, the taskbar and the window switcher alike.
  QGuiApplication::setApplicationDisplayName(qtText(window.title()));
  MainWindowWidget widget(window);
  host.window = &widget;
  if (window.centredOnScreen()) {
    if (const QScreen* screen = widget.screen()) widget.move(screen->availableGeometry().center() - widget.rect().center());
  }
  widget.show();
  window.load();
  return QApplication::exec();
}

}  // namespace gas
