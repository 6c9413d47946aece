#pragma once

#include <QApplication>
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

// What a desktop shows of the running program besides its window: the desktop file name, its application id
// (so that task bars, and under Wayland the compositor, match its windows to its desktop entry), and the
// windows' icon, read from the installed icon theme (or its mirror in the build folder).
void setProgramIdentity();

// A program from start to end: the application with the font substitutions and Qt's own texts in Japanese,
// then the program's main window, shown and loaded. Whatever ends the program in the window (its keys, its
// end button, closing it) ends the application. Returns the application's exit status.
template <typename Window>
int runProgram(int argc, char** argv) {
  QApplication app(argc, argv);
  setProgramIdentity();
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
  // For the classroom: the window fits a small screen or projector, and F11 shows it full screen.
  widget.fitToScreen();
  widget.show();
  window.load();
  return QApplication::exec();
}

}  // namespace gas
