// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a fuzz entry point over saved inputs without libFuzzer, so every build
// replays the corpus: each argument is an input file or a folder of them.
// Inputs are only read; nothing is written.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

bool CollectInputs(const fs::path& where, std::vector<fs::path>& inputs) {
    std::error_code ec;
    if (fs::is_regular_file(where, ec)) {
        inputs.push_back(where);
        return true;
    }
    if (!fs::is_directory(where, ec)) return false;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(where, ec))
        if (entry.is_regular_file(ec)) inputs.push_back(entry.path());
    return !ec;
}

bool ReadWhole(const fs::path& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s INPUT-OR-FOLDER...\n", argv[0]);
        return 2;
    }
    std::vector<fs::path> inputs;
    for (int i = 1; i < argc; ++i) {
        if (!CollectInputs(argv[i], inputs)) {
            std::fprintf(stderr, "%s: no such input or folder\n", argv[i]);
            return 2;
        }
    }
    if (inputs.empty()) {
        std::fprintf(stderr, "no inputs to replay\n");
        return 2;
    }
    std::sort(inputs.begin(), inputs.end());  // the same order on every run
    std::string bytes;
    for (const fs::path& input : inputs) {
        if (!ReadWhole(input, bytes)) {
            std::fprintf(stderr, "%s: cannot read\n", input.c_str());
            return 2;
        }
        // A broken promise aborts inside the entry point; name the input first.
        std::fprintf(stderr, "replaying %s\n", input.c_str());
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    std::printf("replayed %zu inputs\n", inputs.size());
    return 0;
}
