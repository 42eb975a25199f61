// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/io/OutputSet.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <ostream>

#include "core/io/AtomicFile.h"
#include "core/io/Descriptor.h"
#include "core/io/OutputTarget.h"
#include "core/io/QuotedText.h"
#include "core/io/TemporaryFiles.h"

namespace {

std::string CannotSave(const std::string& path, const std::string& reason) {
    return QuotedPath(path) + ": cannot save: " + reason;
}

// Why an output is refused for going where standard output goes: what it is,
// in words, when that is one of the process's own streams.
std::string SameFileAsStandardOutput(const OutputTarget& target, const std::string& path) {
    if (target.kind != OutputTarget::Kind::Descriptor) return "the same file as standard output";
    const std::string what = target.descriptor == STDERR_FILENO ? std::string("standard error")
                                                                : "descriptor " + std::to_string(target.descriptor);
    return QuotedPath(path) + " is " + what +
           ", which goes to the same file as standard output, so the two would be mixed";
}

// Why a stream output refused to open without blocking (ENXIO): a pipe
// nobody reads from, or a device that is not there, such as /dev/tty for a
// program without a controlling terminal.
std::string NoReader(const std::filesystem::path& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode)) return "no program reads from the pipe";
    if (::stat(path.c_str(), &st) == 0 && S_ISCHR(st.st_mode) && st.st_rdev == makedev(5, 0))
        return "the program has no controlling terminal";
    return std::strerror(ENXIO);
}

// Writes bytes to a stream output: the program's own stream for standard
// output and standard error, the descriptor or the opened file otherwise.
bool WriteStream(const OutputTarget& target, const std::string& path, const std::string& bytes,
                 std::ostream& standardOutput, std::ostream& standardError, std::string& message) {
    if (target.kind == OutputTarget::Kind::Descriptor &&
        (target.descriptor == STDOUT_FILENO || target.descriptor == STDERR_FILENO)) {
        const bool toOutput = target.descriptor == STDOUT_FILENO;
        std::ostream& stream = toOutput ? standardOutput : standardError;
        stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        stream.flush();
        if (stream) return true;
        message = std::string("cannot write to standard ") + (toOutput ? "output" : "error");
        return false;
    }
    std::string reason;
    if (target.kind == OutputTarget::Kind::Descriptor) {
        if (WriteAllTo(target.descriptor, bytes, reason)) return true;
        message = CannotSave(path, reason);
        return false;
    }
    // Opened without blocking, so a pipe nobody reads from is refused
    // instead of waited on; then written as usual.
    UniqueDescriptor fd(::open(target.path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) {
        message = CannotSave(path, errno == ENXIO ? NoReader(target.path) : std::strerror(errno));
        return false;
    }
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags >= 0) ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);
    if (!WriteAllTo(fd.get(), bytes, reason) || fd.Close() != 0) {
        message = CannotSave(path, reason.empty() ? std::strerror(errno) : reason);
        return false;
    }
    return true;
}

}  // namespace

void OutputSet::Add(std::string option, std::string path, bool mayReplaceInput) {
    Output output;
    output.option = std::move(option);
    output.path = std::move(path);
    output.mayReplaceInput = mayReplaceInput;
    m_outputs.push_back(std::move(output));
}

void OutputSet::SetInput(std::string path) { m_input = std::move(path); }

// Fills the first output with this option and ignores an option that was never added. Empty bytes
// still count as made, because hasBytes and not the length decides whether an output is written.
void OutputSet::SetBytes(std::string_view option, std::string bytes) {
    for (Output& output : m_outputs) {
        if (output.option != option) continue;
        output.bytes = std::move(bytes);
        output.hasBytes = true;
        return;
    }
}

// Stops at the first name that cannot be used, so targets is complete only when this returns true.
bool OutputSet::Resolve(std::vector<OutputTarget>& targets, std::string& message) const {
    targets.assign(m_outputs.size(), OutputTarget());
    for (std::size_t i = 0; i < m_outputs.size(); ++i) {
        std::string reason;
        if (!ResolveOutputTarget(m_outputs[i].path, targets[i], reason)) {
            message = CannotSave(m_outputs[i].path, reason);
            return false;
        }
    }
    return true;
}

OutputSet::Check OutputSet::CheckPairs(const std::vector<OutputTarget>& targets, std::string& message) const {
    const auto onStandardOutput = [](const OutputTarget& t) {
        return t.kind == OutputTarget::Kind::Descriptor && t.descriptor == STDOUT_FILENO;
    };
    const bool inputIsStandardInput = m_input == "-";
    const FileIdentity input = m_input.empty()        ? FileIdentity()
                               : inputIsStandardInput ? RegularFileIdentityOf(STDIN_FILENO)
                                                      : RegularFileIdentityOf(std::filesystem::path(m_input));
    const FileIdentity standardOutput = RegularFileIdentityOf(STDOUT_FILENO);
    for (std::size_t i = 0; i < m_outputs.size(); ++i) {
        const std::string& option = m_outputs[i].option;
        for (std::size_t j = 0; j < i; ++j) {
            if (onStandardOutput(targets[i]) && onStandardOutput(targets[j])) {
                message = option + ": standard output already takes " + m_outputs[j].option;
                return Check::Clash;
            }
            if (targets[i].identity == targets[j].identity) {
                message = option + ": the same file as " + m_outputs[j].option;
                return Check::Clash;
            }
        }
        if (!m_outputs[i].mayReplaceInput && targets[i].identity == input) {
            message = option + ": the same file as " +
                      (inputIsStandardInput ? std::string("standard input") : "the input " + QuotedPath(m_input));
            return Check::Clash;
        }
        // The results printed on standard output would go to a file this
        // output then replaces.
        if (!onStandardOutput(targets[i]) && targets[i].identity == standardOutput) {
            message = option + ": " + SameFileAsStandardOutput(targets[i], m_outputs[i].path);
            return Check::Clash;
        }
    }
    return Check::Ok;
}

OutputSet::Check OutputSet::CheckTargets(std::string& message) const {
    std::vector<OutputTarget> targets;
    if (!Resolve(targets, message)) return Check::Unusable;
    return CheckPairs(targets, message);
}

bool OutputSet::WriteAll(std::ostream& standardOutput, std::ostream& standardError, std::string& message) {
    // Resolved again: the run may have taken long, and the folders may have
    // changed meanwhile.
    std::vector<OutputTarget> targets;
    if (!Resolve(targets, message) || CheckPairs(targets, message) != Check::Ok) return false;

    // Every file in full beside its target, or nothing changes.
    std::vector<std::unique_ptr<StagedReplacement>> staged(m_outputs.size());
    for (std::size_t i = 0; i < m_outputs.size(); ++i) {
        if (!m_outputs[i].hasBytes || targets[i].kind != OutputTarget::Kind::File) continue;
        staged[i] = std::make_unique<StagedReplacement>();
        std::string reason;
        if (staged[i]->Prepare(targets[i], m_outputs[i].bytes, reason) != AtomicWrite::Written) {
            message = CannotSave(m_outputs[i].path, reason);
            return false;
        }
    }
    for (std::size_t i = 0; i < m_outputs.size(); ++i) {
        if (!m_outputs[i].hasBytes || targets[i].kind == OutputTarget::Kind::File) continue;
        if (!WriteStream(targets[i], m_outputs[i].path, m_outputs[i].bytes, standardOutput, standardError, message))
            return false;
    }
    // Then the replacements, taken back in reverse if one fails; a signal
    // meanwhile waits for the end, so the run changes all its files or none.
    const HandledSignalsHeld held;
    for (std::size_t i = 0; i < m_outputs.size(); ++i) {
        if (!staged[i]) continue;
        std::string reason;
        if (staged[i]->Commit(reason)) continue;
        message = CannotSave(m_outputs[i].path, reason);
        for (std::size_t k = i; k-- > 0;) {
            std::string undoReason;
            if (staged[k] && !staged[k]->Undo(undoReason))
                message += "; " + QuotedPath(m_outputs[k].path) + " could not be put back: " + undoReason;
        }
        return false;
    }
    return true;
}
