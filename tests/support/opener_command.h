#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace gas::testing {

// Stands in for xdg-open: a script that notes the address it was given and exits with the status asked for
// (xdg-open exits with 3 when no program can open the address, as where no file manager is installed).
class OpenerCommand {
 public:
  explicit OpenerCommand(int exitStatus) {
    QFile script(path());
    if (!script.open(QIODevice::WriteOnly)) return;
    script.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1'\nexit %2\n").arg(notePath()).arg(exitStatus).toUtf8());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }

  QString path() const { return folder_.filePath(QStringLiteral("opener")); }
  // The address the command was given; empty until it has run.
  QString given() const {
    QFile note(notePath());
    return note.open(QIODevice::ReadOnly) ? QString::fromUtf8(note.readAll()) : QString();
  }

 private:
  QString notePath() const { return folder_.filePath(QStringLiteral("given")); }
  QTemporaryDir folder_;
};

}  // namespace gas::testing
