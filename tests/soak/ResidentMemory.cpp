// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/soak/ResidentMemory.h"

#include <fstream>
#include <sstream>
#include <string>

// Scans /proc/self/status for the line beginning with VmRSS: and parses the number after that
// six-character prefix, giving -1 if nothing matches or parses.
long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) != 0) continue;
        std::istringstream fields(line.substr(6));
        long kib = -1;
        fields >> kib;  // "VmRSS:    123456 kB"
        return fields ? kib : -1;
    }
    return -1;
}
