#include "presentation/web_page.h"

#include <QDesktopServices>
#include <QUrl>

#include "presentation/qt_text.h"

namespace gas {

void DesktopAddressOpener::open(std::string_view address, std::function<void()> failed) {
  if (!QDesktopServices::openUrl(QUrl::fromUserInput(qtText(address))) && failed) failed();
}

}  // namespace gas
