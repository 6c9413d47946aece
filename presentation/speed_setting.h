#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

#include "core/platform.h"

namespace gas {

// The animation-speed factor kept in HD.spd between program starts: one decimal number on a line.
// It is written to the program's folder when that is writable, otherwise to the user's configuration
// folder; it is read from the program's folder unless the configuration folder holds a newer one.
// An installed program writes it to the configuration folder alone: its folder is the system's (or a
// prefix's that others share), never the place of one user's setting, even where root could write there.
// Only a regular file of its own (or none yet) is ever read or written at HD.spd's place: a link, a
// device, a FIFO or a folder there is left alone, as a folder that cannot be written is.
// Writing is atomic: a crash never leaves the file empty or half-written.
class SpeedSetting final : public SettingsStore {
 public:
  // The setting of the running program, in the user's configuration folder for it.
  SpeedSetting();
  SpeedSetting(QString programFolder, QString configFolder);

  // The setting of a program in programFolder; once the program is installed, it is written to configFolder
  // alone.
  static SpeedSetting ofProgramIn(QString programFolder, QString configFolder);

  // The stored text: the newer of the two folders' settings, where a file that cannot be read or holds no
  // setting counts as none, so that it never hides a good one; nothing when neither folder holds a setting.
  std::optional<std::string> load() const override;
  // Returns false when neither folder could be written; the factor stays in use all the same.
  bool save(std::string_view text) override;

  // The stored factor, 1 when there is none; the factor kept as the programs keep it.
  double loadFactor() const;
  bool saveFactor(double factor);

 private:
  QString programFolder_;
  QString configFolder_;
  bool writesBesideProgram_ = true;
};

}  // namespace gas
