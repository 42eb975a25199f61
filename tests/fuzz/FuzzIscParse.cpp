// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz entry: any bytes as the text of a configuration file, read in memory.
// Every input must keep the reader's promise (tests/core/io/IscReaderProperty.h);
// a broken promise is reported and stops the run.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tests/core/io/IscReaderProperty.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string broken = isc_property::Check(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!broken.empty()) {
        std::fprintf(stderr, "configuration reader: %s\n", broken.c_str());
        std::abort();
    }
    return 0;
}
