// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz entry: the bytes, split at zero bytes, as the arguments after the
// program name, parsed in memory; nothing is run and no file is touched. The
// parser must answer every line with options the run can rely on or with one
// printable line naming the problem.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/CliOptions.h"
#include "core/settings/SettingsRanges.h"
#include "core/display/Palette.h"

namespace {

namespace R = SettingsRanges;

// Both ends of the range are allowed. A NaN or an infinity is refused whatever the bounds are, so
// a number that parsed but isn't finite counts as out of range.
bool Within(float v, float lo, float hi) { return std::isfinite(v) && v >= lo && v <= hi; }
bool Within(int v, int lo, int hi) { return v >= lo && v <= hi; }

// Returns an empty string when the refusal is well formed, otherwise a description of what is
// wrong with it; CheckOptions answers the same way, so the entry point can treat both results
// alike.
std::string CheckError(const std::string& error) {
    if (error.empty()) return "a refusal without a message";
    for (const char c : error) {
        // Where plain char is signed, a byte such as 0xC3 would be negative and fall below 0x20;
        // as unsigned it is 195 and passes, so UTF-8 text in a message is accepted.
        const auto u = static_cast<unsigned char>(c);
        // The message goes to a terminal: nothing from the line may steer it.
        if (u < 0x20 || u == 0x7f) return "the message carries a control character: " + error;
    }
    return {};
}

// First the rules of the chosen command, then the ranges that hold for every command reaching
// them; the first broken rule is the one returned.
std::string CheckOptions(const CliOptions& o) {
    switch (o.command) {
    case CliCommand::Help:
    // These two return at once, so the range checks after the switch don't apply to them.
    case CliCommand::Version: return {};
    case CliCommand::Generate:
        if (!o.electrons || o.output.empty()) return "generate accepted without --electrons or -o";
        break;
    case CliCommand::Energy:
    case CliCommand::Relax:
    case CliCommand::Polish:
        if (o.inputFile.empty()) return "a command that reads a file accepted without one";
        break;
    case CliCommand::Exact:
        if (o.inputFile.empty()) return "a command that reads a file accepted without one";
        if (o.potentialCsv.empty() && o.potentialPng.empty()) return "exact accepted without an output";
        break;
    case CliCommand::Anneal:
        // The two sides are equal when both sources are given (false == false) or neither is (true
        // == true); a file alone gives false == true and passes.
        if (o.inputFile.empty() == !o.electrons) return "anneal accepted without exactly one of FILE and --electrons";
        if (o.best && o.output.empty()) return "--best accepted without -o";
        break;
    case CliCommand::Race:
        if (o.inputFile.empty()) return "a command that reads a file accepted without one";
        break;
    case CliCommand::SweepOmega:
        if (o.inputFile.empty()) return "a command that reads a file accepted without one";
        if (!SolverTakesOmega(o.solver)) return "sweep-omega accepted a method without a factor";
        // Written as negated comparisons so that a NaN, which compares false, is reported too.
        // Equal ends pass: 1.5 to 1.5 is a range of one factor.
        if (!(o.omegaFrom <= o.omegaTo) || !(o.omegaStep > 0.0)) return "sweep-omega accepted an empty range";
        break;
    case CliCommand::Survey:
        if (o.inputFile.empty() == !o.electrons) return "survey accepted without exactly one of FILE and --electrons";
        if (o.runs < 1) return "survey accepted no runs";
        break;
    }
    if (o.omega && !(*o.omega >= kOmegaMin && *o.omega <= kOmegaMax)) return "factor out of range";
    // The factor is optional for relax, so the method matters only when one was given; sweep-omega
    // checks its method in the switch.
    if (o.command == CliCommand::Relax && o.omega && !SolverTakesOmega(o.solver))
        return "relax accepted --omega for a method without a factor";
    if (o.electrons && !Within(*o.electrons, R::kElectronsMin, R::kElectronsMax)) return "electron count out of range";
    const WallCharges& w = o.walls;
    for (const float charge : {w.top, w.bottom, w.left, w.right})
        if (!Within(charge, R::kWallMin, R::kWallMax)) return "wall charge out of range";
    if (!Within(o.coolingFactor, R::kCoolingMin, R::kCoolingMax)) return "cooling factor out of range";
    if (!Within(o.trialsPerTemp, R::kTrialsMin, R::kTrialsMax)) return "trials out of range";
    if (!Within(o.tempStepRatio, R::kRatioMin, R::kRatioMax)) return "ratio out of range";
    if (!Within(o.tolerance, R::kToleranceMin, R::kToleranceMax)) return "tolerance out of range";
    // The method is an index, so the count itself is already out of range; the palette below
    // follows the same rule.
    if (!Within(o.method, 0, R::kMethodCount - 1)) return "method out of range";
    if (!Within(o.finishupIterations, 0, 100)) return "finishing iterations out of range";
    if (!Within(o.palette, 0, kPaletteCount - 1)) return "palette out of range";
    if (o.maxSteps < 1) return "fewer than one step allowed";
    if (o.withSettings && o.output.empty()) return "--with-settings accepted without -o";
    return {};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Starts with one empty argument so that back() is valid from the first byte.
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size; ++i) {
        // A zero byte ends one argument and opens the next: a, 0, 0, b gives "a", "" and "b", and
        // a trailing zero leaves an empty last argument.
        if (data[i] == 0)
            args.emplace_back();
        else
            args.back() += static_cast<char>(data[i]);
    }
    if (size == 0) args.clear();  // no argument at all
    const CliParseResult r = ParseCommandLine(args);
    // Acceptance and refusal each have their own promise, so only the half of the result that
    // applies is examined.
    const std::string broken = r.ok ? CheckOptions(r.options) : CheckError(r.error);
    if (!broken.empty()) {
        std::fprintf(stderr, "option parser: %s\n", broken.c_str());
        // The abort is what makes the fuzzer count this input as a failure, so the reason is
        // printed before it.
        std::abort();
    }
    // The help and version texts are printed for whatever was asked.
    if (r.ok && (r.options.command == CliCommand::Help || r.options.command == CliCommand::Version)) {
        const std::string text = r.options.command == CliCommand::Help ? HelpText(r.options.helpTopic) : VersionText();
        if (text.empty()) {
            std::fprintf(stderr, "option parser: an empty help or version text\n");
            std::abort();
        }
    }
    return 0;
}
