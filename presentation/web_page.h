#pragma once

#include <QObject>
#include <QString>
#include <string>

#include "core/platform.h"

namespace gas {

// Opens addresses in the desktop's default browser or file manager. A local folder or file goes to the
// opener command (xdg-open), whose exit status, read when it comes without waiting for it, says whether
// anything took it: with no file manager it is not 0. Web addresses go through Qt's desktop services, which
// say at once whether a browser could be started.
class DesktopAddressOpener final : public AddressOpener {
 public:
  explicit DesktopAddressOpener(QString command = QStringLiteral("xdg-open")) : command_(std::move(command)) {}

  void open(std::string_view address, std::function<void()> failed) override;

 private:
  QString command_;
  QObject openers_;  // the running opener commands; their answers end with it
};

}  // namespace gas
