#pragma once

namespace gas {

// This process's resident set in KiB, from /proc/self/statm; 0 where that cannot be read.
double residentKib();

}  // namespace gas
