#include "presentation/web_page.h"

#include <QDesktopServices>
#include <QUrl>

namespace gas {

void OpenWebPage(const QString& address) {
  // Without a browser the link simply does nothing; there is no one to tell but the user, who sees it.
  QDesktopServices::openUrl(QUrl::fromUserInput(address));
}

}  // namespace gas
