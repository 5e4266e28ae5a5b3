/*
 * Takes the second field of /proc/self/statm, a count of pages, and scales it by the page size.
 */
#include "resident.h"

#include <unistd.h>

#include <fstream>

namespace bench {

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    if (!(statm >> size >> resident)) return 0;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}  // namespace bench
