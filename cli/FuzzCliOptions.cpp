// libFuzzer entry: the bytes, split at zero bytes, as the arguments after the
// program name. The parser must answer every line, and what it accepts must
// lie within the ranges the run relies on.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/CliOptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            args.emplace_back();
        else
            args.back() += static_cast<char>(data[i]);
    }
    const CliParseResult r = ParseCommandLine(args);
    if (!r.ok) {
        if (r.error.empty() || r.error.find('\n') != std::string::npos) std::abort();
        return 0;
    }
    const CliOptions& o = r.options;
    if (o.command == CliCommand::Anneal || o.command == CliCommand::Relax)
        if (o.maxSteps < 1) std::abort();
    if (o.electrons && (*o.electrons < 1 || *o.electrons > 128)) std::abort();
    if (o.method < 0 || o.method > 2 || o.palette < 0 || o.palette > 4) std::abort();
    return 0;
}
