/*
 * Decides whether two output paths clash by comparing the device and inode that stat reports. The
 * null device is excluded, since it keeps nothing. Paths that do not exist yet are compared by
 * their weakly canonical form instead.
 */
#include "tools/output_paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <system_error>

namespace gas {

namespace {

constexpr const char* kNullDevice = "/dev/null";
constexpr std::string_view kStandardStreamName = "-";

struct FileIdentity {
  dev_t device;
  ino_t inode;
  bool operator==(const FileIdentity&) const = default;
};

std::optional<FileIdentity> identityOf(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return std::nullopt;
  return FileIdentity{status.st_dev, status.st_ino};
}

std::optional<FileIdentity> standardOutputIdentity() {
  struct stat status {};
  if (fstat(STDOUT_FILENO, &status) != 0) return std::nullopt;
  return FileIdentity{status.st_dev, status.st_ino};
}

bool isNullDevice(const std::optional<FileIdentity>& identity) {
  return identity && identity == identityOf(kNullDevice);
}

}  // namespace

bool nameOneFile(const std::string& first, const std::string& second) {
  const std::optional<FileIdentity> a = identityOf(first), b = identityOf(second);
  // If only one of the two paths exists, the identities differ, so they are not taken for one
  // file.
  if (a || b) return a == b && !isNullDevice(a);
  std::error_code ignored;
  return std::filesystem::weakly_canonical(first, ignored) == std::filesystem::weakly_canonical(second, ignored);
}

bool namesStandardOutput(const std::string& path) {
  // "-" names standard output directly; any other path matches when it reaches the same file as
  // descriptor 1.
  if (path == kStandardStreamName) return true;
  const std::optional<FileIdentity> file = identityOf(path);
  return file && file == standardOutputIdentity() && !isNullDevice(file);
}

}  // namespace gas
