// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "core/io/OutputTarget.h"

// The files one run writes, written together: every output is resolved and
// checked before the run; afterwards each file is written in full beside its
// target before any target is replaced, and a failure leaves every target as
// it was. An output that goes to a stream (standard output "-", one of the
// process's descriptors such as /dev/stdout or /dev/fd/3, a terminal, a
// pipe, /dev/null) is written in place, in the order the outputs were added,
// before the files are replaced; one on standard output or standard error
// goes through the program's own stream for it, in order with its other text.
class OutputSet {
public:
    // option: how messages call the output ("--field-csv"); path: where it
    // goes. mayReplaceInput: the output is of the input's own kind and may
    // name it (a configuration saved over the one it was read from).
    void Add(std::string option, std::string path, bool mayReplaceInput = false);
    // The file the run reads ("-": standard input); no output may name it.
    void SetInput(std::string path);
    // The bytes of an output, once made; an output that gets none is not written.
    void SetBytes(std::string_view option, std::string bytes);

    enum class Check {
        Ok,
        Clash,     // two outputs name one file, an output names the input or standard output's file,
                   // or more than one output goes to standard output: a mistake on the command line
        Unusable,  // an output's name cannot take the output
    };
    // Resolves every output now (links, folders, names) and checks them in
    // pairs; message: the first problem, for the user.
    Check CheckTargets(std::string& message) const;

    // Checks again, then writes as described above. False with the message
    // for the user.
    bool WriteAll(std::ostream& standardOutput, std::ostream& standardError, std::string& message);

private:
    struct Output {
        std::string option;
        std::string path;
        bool mayReplaceInput = false;
        bool hasBytes = false;
        std::string bytes;
    };
    bool Resolve(std::vector<OutputTarget>& targets, std::string& message) const;
    Check CheckPairs(const std::vector<OutputTarget>& targets, std::string& message) const;

    std::vector<Output> m_outputs;
    std::string m_input;
};
