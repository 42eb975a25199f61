#include <iostream>
#include <string>
#include <vector>

#include "cli/CliCommands.h"
#include "core/io/TemporaryFiles.h"

int main(int argc, char** argv) {
    InstallTemporaryFileCleanup();
    const std::vector<std::string> args(argv + 1, argv + argc);
    const int status = CliMain(args, std::cout, std::cerr);
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "ionoscape-cli: cannot write the results to standard output\n";
        return kExitFileError;
    }
    return status;
}
