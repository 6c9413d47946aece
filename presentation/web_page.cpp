#include "presentation/web_page.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

#include "presentation/qt_text.h"

namespace gas {

void DesktopAddressOpener::open(std::string_view address, std::function<void()> failed) {
  if (!failed) failed = [] {};
  const QUrl url = QUrl::fromUserInput(qtText(address));
  if (!url.isLocalFile()) {
    if (!QDesktopServices::openUrl(url)) failed();
    return;
  }
  auto* process = new QProcess(&openers_);
  // A file manager that the command starts could hold its output open for as long as it runs.
  process->setStandardOutputFile(QProcess::nullDevice());
  process->setStandardErrorFile(QProcess::nullDevice());
  QObject::connect(process, &QProcess::finished, &openers_, [process, failed](int exitCode, QProcess::ExitStatus status) {
    if (status != QProcess::NormalExit || exitCode != 0) failed();
    process->deleteLater();
  });
  QObject::connect(process, &QProcess::errorOccurred, &openers_, [process, failed](QProcess::ProcessError error) {
    if (error != QProcess::FailedToStart) return;  // the others end in finished()
    failed();
    process->deleteLater();
  });
  process->start(command_, {url.toString()});
}

}  // namespace gas
