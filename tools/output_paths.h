#pragma once

#include <string>

namespace gas {

// Whether two output paths name one file: the same file reached through links or written differently
// (compared by device and inode once it exists, by the resolved path before). The null device, which keeps
// nothing, is never taken for a clash.
bool nameOneFile(const std::string& first, const std::string& second);

// Whether an output path names the runner's standard output, where the report goes: "-", /dev/stdout,
// /proc/self/fd/1 or any other name of the file that standard output is.
bool namesStandardOutput(const std::string& path);

}  // namespace gas
