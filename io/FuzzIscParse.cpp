// libFuzzer entry: any bytes as the text of a configuration file. The reader
// must refuse without changing its output or give positions inside the region.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "io/IscFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    IscPositions out;
    out.count = -1;
    const IscResult r = ParseIsc(std::string_view(reinterpret_cast<const char*>(data), size), out, "fuzz.isc");
    if (!r.ok()) {
        if (out.count != -1 || r.line < 1) std::abort();
        return 0;
    }
    if (out.count < 1 || out.count > MAX_ELECTRONS) std::abort();
    for (int k = 0; k < out.count; ++k)
        if (!(out.x[k] > 0.0f && out.x[k] < kRegionSize && out.y[k] > 0.0f && out.y[k] < kRegionSize)) std::abort();
    return 0;
}
