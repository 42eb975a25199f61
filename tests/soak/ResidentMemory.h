// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The process's resident set in KiB, read from VmRSS in /proc/self/status;
// -1 where that file or line is missing.
long ResidentKiB();
