/*
 * Reads the resident page count, the second field of /proc/self/statm, and scales it by the page
 * size into KiB.
 */
#include "bench/resident_memory.h"

#include <unistd.h>

#include <fstream>

namespace gas {

double residentKib() {
  std::ifstream statm("/proc/self/statm");
  long totalPages = 0;
  long residentPages = 0;
  if (!(statm >> totalPages >> residentPages)) return 0;
  return static_cast<double>(residentPages) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024.0;
}

}  // namespace gas
