#pragma once

// Files that cannot be read, for whoever runs the tests: root passes every permission check through its
// capabilities, so while an UnreadableFiles lives the calling thread goes without the two that let it read
// and write files regardless of their permissions. Nothing changes for other users.

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QFile>
#include <QString>

namespace gas::test {

class UnreadableFiles {
 public:
  UnreadableFiles() {
    held_ = syscall(SYS_capget, &header_, saved_) == 0;
    if (!held_) return;
    __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
    reduced[0].effective &= ~(capabilityBit(CAP_DAC_OVERRIDE) | capabilityBit(CAP_DAC_READ_SEARCH));
    held_ = syscall(SYS_capset, &header_, reduced) == 0;
  }
  ~UnreadableFiles() {
    if (held_) syscall(SYS_capset, &header_, saved_);
  }
  UnreadableFiles(const UnreadableFiles&) = delete;
  UnreadableFiles& operator=(const UnreadableFiles&) = delete;

  // Takes every permission from an existing file and checks that it can no longer be opened.
  static ::testing::AssertionResult make(const QString& path) {
    if (!QFile::setPermissions(path, QFileDevice::Permissions())) {
      return ::testing::AssertionFailure() << "cannot change the permissions of " << path.toStdString();
    }
    if (QFile file(path); file.open(QIODevice::ReadOnly)) {
      return ::testing::AssertionFailure() << path.toStdString() << " can still be read";
    }
    return ::testing::AssertionSuccess();
  }

 private:
  static constexpr __u32 capabilityBit(int capability) { return __u32{1} << capability; }

  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved_[2]{};
  bool held_ = false;
};

}  // namespace gas::test
