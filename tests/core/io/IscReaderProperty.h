// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the configuration reader promises for any text at all, checked by the
// property tests and by the fuzz target alike:
// - a refused file gets a one-line message naming the file and a line, and the
//   record it was given is left exactly as it was;
// - an accepted file gives 1 to 128 positions, each finite and strictly inside
//   the region, and writing them and reading the result again gives the same
//   positions to six decimals, so the two written texts are identical;
// - a file reads the same with CRLF line ends as with LF ones;
// - the reader of files with a settings block gives the same positions, or the
//   same refusal, as the basic reader wherever the positions are at fault;
//   what it accepts writes out and reads back as the same positions and the
//   same stage, and a block it refuses leaves the record and the stage as
//   they were.

#include <cmath>
#include <cstring>
#include <string>
#include <string_view>

#include "core/io/IscFile.h"
#include "core/io/StageBlock.h"
#include "core/settings/Region.h"

namespace isc_property {

inline constexpr const char* kFileName = "fuzzed.isc";

// A record no file could give: a count the reader never yields and
// coordinates outside the region.
inline IscPositions Untouched() {
    IscPositions p;
    p.count = -1;
    for (int k = 0; k < MAX_ELECTRONS; ++k) {
        p.x[k] = -1000.0f - static_cast<float>(k);
        p.y[k] = 5000.0f + static_cast<float>(k);
    }
    return p;
}

inline bool SameBytes(const IscPositions& a, const IscPositions& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

inline bool Inside(float v) { return std::isfinite(v) && v > 0.0f && v < kRegionSize; }

inline std::string CheckRefusal(std::string_view text, const IscResult& r, const IscPositions& out) {
    if (r.status != IscStatus::Malformed) return "a refusal of text in memory is not Malformed";
    if (!SameBytes(out, Untouched())) return "a refused file changed the record";
    std::size_t lineEnds = 0;
    for (const char c : text) lineEnds += c == '\n';
    // A file that ends too soon is reported at the line after its last one.
    if (r.line < 1 || static_cast<std::size_t>(r.line) > lineEnds + 2 || r.line > MAX_ELECTRONS + 1)
        return "the refusal names line " + std::to_string(r.line) + ", which the file does not have";
    // Built by appending: GCC 12 takes "literal" + std::string&& for an
    // overlapping copy (-Wrestrict) once it is inlined at -O3.
    const std::string head =
        std::string("\"").append(kFileName).append("\": line ").append(std::to_string(r.line)).append(": ");
    if (r.message.size() <= head.size() || r.message.compare(0, head.size(), head) != 0)
        return "the message does not start with the file and the line: " + r.message;
    for (const char c : r.message) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) return "the message carries a control character (it must be one printable line)";
    }
    return {};
}

inline std::string CheckAccepted(const IscPositions& out) {
    if (out.count < 1 || out.count > MAX_ELECTRONS) return "accepted a count of " + std::to_string(out.count);
    for (int k = 0; k < out.count; ++k)
        if (!Inside(out.x[k]) || !Inside(out.y[k]))
            return "electron " + std::to_string(k + 1) + " lies outside the region";

    const std::string written = FormatIsc(out.x, out.y, out.count);
    IscPositions again = Untouched();
    const IscResult r = ParseIsc(written, again, kFileName);
    if (!r.ok()) return "what was written does not open again: " + r.message;
    if (again.count != out.count) return "the count changed on writing and reading again";
    if (FormatIsc(again.x, again.y, again.count) != written) return "positions changed on writing and reading again";
    return {};
}

// Files written on Windows end their lines with CRLF; they must read exactly
// as the same file with LF line ends.
inline std::string CheckLineEnds(std::string_view text, const IscResult& r, const IscPositions& out) {
    if (text.find('\r') != std::string_view::npos) return {};
    std::string crlf;
    for (const char c : text) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    IscPositions crlfOut = Untouched();
    const IscResult crlfResult = ParseIsc(crlf, crlfOut, kFileName);
    if (crlfResult.status != r.status || crlfResult.line != r.line || crlfResult.message != r.message ||
        !SameBytes(crlfOut, out))
        return "the file reads differently with CRLF line ends: " + crlfResult.message;
    return {};
}

// A stage no file could give.
inline StageSettings UntouchedStage() {
    StageSettings s;
    s.title = "\x01 untouched";
    s.trialsPerTemp = -1;
    return s;
}

inline std::string WithCrlf(std::string_view text) {
    std::string crlf;
    for (const char c : text) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    return crlf;
}

inline std::string CheckStage(std::string_view text, const IscResult& basic, const IscPositions& basicOut) {
    IscPositions out = Untouched();
    StageSettings stage = UntouchedStage();
    const IscResult r = ParseIsc(text, out, stage, kFileName);
    if (!basic.ok()) {
        if (r.status != basic.status || r.line != basic.line || r.message != basic.message)
            return "the positions are refused differently with a block: " + r.message;
        return {};
    }
    if (!r.ok()) {
        if (r.status != IscStatus::Malformed || !SameBytes(out, Untouched()) || !(stage == UntouchedStage()))
            return "a refused block changed the record or the stage";
        const std::string head = "\"" + std::string(kFileName) + "\": line " + std::to_string(r.line) + ": ";
        if (r.line <= basicOut.count + 2 || r.message.compare(0, head.size(), head) != 0)
            return "a refused block names no line of the block: " + r.message;
        for (const char c : r.message)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return "the message is not one printable line";
    } else {
        if (!SameBytes(out, basicOut)) return "a block changed the positions read";
        if (const std::string problem = StageSaveProblem(stage); !problem.empty())
            return "an accepted stage cannot be written: " + problem;
        const std::string written = FormatIscWithStage(out.x, out.y, out.count, stage);
        IscPositions again = Untouched();
        StageSettings stageAgain;
        const IscResult back = ParseIsc(written, again, stageAgain, kFileName);
        if (!back.ok() || !(stageAgain == stage) ||
            FormatIsc(again.x, again.y, again.count) != FormatIsc(out.x, out.y, out.count))
            return "a stage written out does not read back the same: " + back.message;
    }
    if (text.find('\r') == std::string_view::npos) {
        IscPositions crlfOut = Untouched();
        StageSettings crlfStage = UntouchedStage();
        const IscResult crlf = ParseIsc(WithCrlf(text), crlfOut, crlfStage, kFileName);
        if (crlf.status != r.status || crlf.line != r.line || crlf.message != r.message || !SameBytes(crlfOut, out) ||
            !(crlfStage == stage))
            return "a block reads differently with CRLF line ends: " + crlf.message;
    }
    return {};
}

// Empty when the promise holds for this text, otherwise what was broken.
inline std::string Check(std::string_view text) {
    IscPositions out = Untouched();
    const IscResult r = ParseIsc(text, out, kFileName);
    std::string broken = r.ok() ? CheckAccepted(out) : CheckRefusal(text, r, out);
    if (broken.empty()) broken = CheckLineEnds(text, r, out);
    if (broken.empty()) broken = CheckStage(text, r, out);
    return broken;
}

}  // namespace isc_property
