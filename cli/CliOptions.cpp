// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliOptions.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <set>
#include <string_view>

#include "cli/PictureOptions.h"
#include "core/io/QuotedText.h"
#include "core/settings/SettingsRanges.h"
#include "core/display/Palette.h"

namespace {

using Error = std::optional<std::string>;

// Command sets an option belongs to.
enum : unsigned {
    // Each command owns one bit, so a rule can name several with |. For example kRelax | kExact is
    // 8 | 16 = 24; masked with the bit of relax (8) it is nonzero, and with the bit of anneal (4)
    // it is 0, so anneal refuses the option.
    kGenerate = 1u << 0,
    kEnergy = 1u << 1,
    kAnneal = 1u << 2,
    kRelax = 1u << 3,
    kExact = 1u << 4,
    kPolish = 1u << 5,
    kRace = 1u << 6,
    kSweepOmega = 1u << 7,
    kSurvey = 1u << 8,
};

// Turns the parsed command into its mask bit. Help and Version fall to 0, which matches no rule in
// kOptions. A new command needs its case here, or all its options are reported as unknown.
unsigned Bit(CliCommand c) {
    switch (c) {
    case CliCommand::Generate: return kGenerate;
    case CliCommand::Energy: return kEnergy;
    case CliCommand::Anneal: return kAnneal;
    case CliCommand::Relax: return kRelax;
    case CliCommand::Exact: return kExact;
    case CliCommand::Polish: return kPolish;
    case CliCommand::Race: return kRace;
    case CliCommand::SweepOmega: return kSweepOmega;
    case CliCommand::Survey: return kSurvey;
    default: return 0;
    }
}

// An argument as it is shown back to the user: quoted and short.
std::string Quote(std::string_view s) { return QuotedText(s, kShownArgumentBytes); }

// The shortest text that reads back as the same float: 1e-09, 0.85, 10000.
std::string Show(float v) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// Accepts the text only if from_chars consumed all of it. "12abc" stops early and is refused, as
// are "+5" and " 5", because from_chars skips neither a plus sign nor blanks. The caller should
// use value only when nullopt comes back.
Error ParseWhole(std::string_view name, std::string_view text, long long min, long long max, long long& value) {
    const char* const end = text.data() + text.size();
    const auto r = std::from_chars(text.data(), end, value);
    // Overflow is let through here on purpose: from_chars still moves ptr past all the digits, so
    // a number too big for long long gets the range message below and not "is not a whole number".
    if (text.empty() || r.ptr != end || (r.ec != std::errc() && r.ec != std::errc::result_out_of_range))
        return std::string(name) + ": " + Quote(text) + " is not a whole number";
    // The overflow test comes first because from_chars leaves value untouched in that case, so
    // comparing it with the limits would prove nothing. The text is plain digits by now, perhaps
    // with a minus sign, and is shown unquoted.
    if (r.ec == std::errc::result_out_of_range || value < min || value > max)
        return std::string(name) + ": " + std::string(text) + " is outside " + std::to_string(min) + " to " +
               std::to_string(max);
    return std::nullopt;
}

Error ParseInt(std::string_view name, std::string_view text, int min, int max, int& out) {
    long long value = 0;
    if (auto e = ParseWhole(name, text, min, max, value)) return e;
    // The cast loses nothing, since value was checked against two int limits. On failure out keeps
    // what it held.
    out = static_cast<int>(value);
    return std::nullopt;
}

// A number stored as the float the simulation will use, checked in that form.
Error ParseFloat(std::string_view name, std::string_view text, float min, float max, float& out) {
    const char* const end = text.data() + text.size();
    double value = 0.0;
    const auto r = std::from_chars(text.data(), end, value, std::chars_format::general);
    // from_chars reads "nan" as a number, so it is refused by name. "inf" passes this test and is
    // left to the range check below.
    if (text.empty() || r.ptr != end || (r.ec != std::errc() && r.ec != std::errc::result_out_of_range) ||
        std::isnan(value))
        return std::string(name) + ": " + Quote(text) + " is not a number";
    // The limits are floats, so the value is rounded to float before it is compared. With a
    // minimum of 0.1f, which is about 0.1000000015, the text 0.1 would fall just below the limit
    // as a double; narrowed, it equals the limit and is accepted.
    const auto narrowed = static_cast<float>(value);
    if (r.ec == std::errc::result_out_of_range || !(narrowed >= min && narrowed <= max))
        return std::string(name) + ": " + std::string(text) + " is outside " + Show(min) + " to " + Show(max);
    out = narrowed;
    return std::nullopt;
}

// Splits the text at its commas first and reads the numbers only once there are exactly four. On a
// bad number the earlier walls are already stored, which does no harm because ParseCommandLine
// drops the options of a failed parse.
Error ParseWalls(std::string_view text, WallCharges& walls) {
    static constexpr const char* kNames[] = {"--walls (top)", "--walls (bottom)", "--walls (left)", "--walls (right)"};
    std::string_view parts[4];
    int found = 0;
    std::string_view rest = text;
    for (;;) {
        const auto comma = rest.find(',');
        // Reached with four parts stored only if a comma followed the fourth, as in "1,2,3,4,5" or
        // "1,2,3,4,". Stopping here also keeps the index below inside parts.
        if (found == 4) return "--walls: expected four charges T,B,L,R, found " + Quote(text);
        parts[found++] = rest.substr(0, comma);
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    if (found != 4) return "--walls: expected four charges T,B,L,R, found " + Quote(text);
    // The order of these pointers must match kNames and the T,B,L,R order of the text. An empty
    // part, as in "1,,3,4", fails in ParseFloat under the name "--walls (bottom)".
    float* const fields[] = {&walls.top, &walls.bottom, &walls.left, &walls.right};
    for (int k = 0; k < 4; ++k)
        if (auto e = ParseFloat(kNames[k], parts[k], SettingsRanges::kWallMin, SettingsRanges::kWallMax, *fields[k]))
            return e;
    return std::nullopt;
}

Error ParsePath(std::string_view name, std::string_view text, std::string& out) {
    // An empty name must be refused because an empty path in CliOptions means that the option was
    // not given.
    if (text.empty()) return std::string(name) + ": the file name is empty";
    out = std::string(text);
    return std::nullopt;
}

// The same for the method lab's numbers in double, never in exponent form.
std::string ShowDouble(double v) {
    // Fixed form writes out every digit before the point, so the buffer suits limits of ordinary
    // size such as 0.0001 or 1.99. A limit with dozens of digits would need a larger one.
    char buf[40];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    return std::string(buf, r.ptr);
}

// A number in double, for the method lab's factors.
Error ParseDouble(std::string_view name, std::string_view text, double min, double max, double& out) {
    const char* const end = text.data() + text.size();
    double value = 0.0;
    const auto r = std::from_chars(text.data(), end, value, std::chars_format::general);
    // Unlike ParseFloat, a number outside the range of double is reported here as not a number.
    if (text.empty() || r.ptr != end || r.ec != std::errc() || std::isnan(value))
        return std::string(name) + ": " + Quote(text) + " is not a number";
    if (!(value >= min && value <= max))
        return std::string(name) + ": " + std::string(text) + " is outside " + ShowDouble(min) + " to " +
               ShowDouble(max);
    out = value;
    return std::nullopt;
}

// A factor from 1 to 1.99, or "optimal" for the optimum of this grid.
Error ParseOmega(std::string_view name, std::string_view text, double& out) {
    if (text == "optimal") {
        // The computed optimum is stored as it is, without the check against kOmegaMin and
        // kOmegaMax that a typed factor goes through.
        out = OptimalSorOmega();
        return std::nullopt;
    }
    return ParseDouble(name, text, kOmegaMin, kOmegaMax, out);
}

Error ParseMethod(std::string_view text, CliOptions& o) {
    const auto kind = SolverFromName(text);
    if (!kind)
        return "--method: " + Quote(text) +
               " is not a method (jacobi or 0, gauss-seidel or 1, sor or 2, red-black, cg, mg-cg, multigrid)";
    // The solver is set for every name, but the older method number only for the three solvers
    // that have one. With cg, for instance, method keeps its earlier value, so solver is the field
    // that tells which solver was chosen.
    o.solver = *kind;
    if (kind == SolverKind::Jacobi) o.method = 0;
    if (kind == SolverKind::GaussSeidel) o.method = 1;
    if (kind == SolverKind::Sor) o.method = 2;
    return std::nullopt;
}

// One line of the option table. ParseCommandLine checks commands and takesValue before it calls
// apply, so apply can rely on the option being allowed. A flag's apply gets an empty value and
// ignores it.
struct OptionRule {
    const char* name;
    const char* alias;  // a short form, or nullptr
    unsigned commands;
    bool takesValue;
    // A plain function pointer, so the lambdas in the table cannot capture anything; whatever they
    // need comes in through the options and the value. They return nullopt on success or the
    // message without the command name, which the caller puts in front.
    Error (*apply)(CliOptions&, std::string_view value);
};

// Adding an option means adding a line here. The name is also the key stored in CliOptions::given,
// so code that calls Given must use this spelling and not the alias.
const OptionRule kOptions[] = {
    {"--electrons", nullptr, kGenerate | kAnneal | kSurvey, true,
     [](CliOptions& o, std::string_view v) -> Error {
         // The field is an optional, so the number is read into a plain int first and stored only
         // if it is valid. That keeps "not given" distinct from any number.
         int n = 0;
         if (auto e = ParseInt("--electrons", v, SettingsRanges::kElectronsMin, SettingsRanges::kElectronsMax, n))
             return e;
         o.electrons = n;
         return std::nullopt;
     }},
    {"--seed", nullptr, kGenerate | kAnneal | kSurvey, true,
     [](CliOptions& o, std::string_view v) -> Error {
         // Read as a long long because the largest seed, 4294967295, does not fit in an int. The
         // range check makes the later cast exact and refuses negative seeds.
         long long s = 0;
         if (auto e = ParseWhole("--seed", v, 0, std::numeric_limits<std::uint32_t>::max(), s)) return e;
         o.seed = static_cast<std::uint32_t>(s);
         return std::nullopt;
     }},
    {"--output", "-o", kGenerate | kAnneal | kPolish | kSurvey, true,
     [](CliOptions& o, std::string_view v) { return ParsePath("-o", v, o.output); }},
    {"--with-settings", nullptr, kGenerate | kAnneal | kPolish, false,
     [](CliOptions& o, std::string_view) -> Error {
         o.withSettings = true;
         return std::nullopt;
     }},
    {"--walls", nullptr, kEnergy | kAnneal | kRelax | kExact | kPolish | kRace | kSweepOmega | kSurvey, true,
     [](CliOptions& o, std::string_view v) { return ParseWalls(v, o.walls); }},
    {"--cooling", nullptr, kAnneal | kSurvey, true,
     [](CliOptions& o, std::string_view v) {
         return ParseFloat("--cooling", v, SettingsRanges::kCoolingMin, SettingsRanges::kCoolingMax, o.coolingFactor);
     }},
    {"--trials", nullptr, kAnneal | kSurvey, true,
     [](CliOptions& o, std::string_view v) {
         return ParseInt("--trials", v, SettingsRanges::kTrialsMin, SettingsRanges::kTrialsMax, o.trialsPerTemp);
     }},
    {"--ratio", nullptr, kAnneal | kSurvey, true,
     [](CliOptions& o, std::string_view v) {
         return ParseInt("--ratio", v, SettingsRanges::kRatioMin, SettingsRanges::kRatioMax, o.tempStepRatio);
     }},
    {"--no-auto-cooling", nullptr, kAnneal | kSurvey, false,
     [](CliOptions& o, std::string_view) -> Error {
         // Automatic cooling is on by default, so the option can only switch it off.
         o.autoCooling = false;
         return std::nullopt;
     }},
    {"--best", nullptr, kAnneal, false,
     [](CliOptions& o, std::string_view) -> Error {
         o.best = true;
         return std::nullopt;
     }},
    {"--max-steps", nullptr, kAnneal | kRelax | kRace | kSweepOmega | kSurvey, true,
     [](CliOptions& o, std::string_view v) {
         // Zero is refused, so a given limit allows at least one step.
         return ParseInt("--max-steps", v, 1, std::numeric_limits<int>::max(), o.maxSteps);
     }},
    {"--method", nullptr, kRelax | kSweepOmega, true,
     [](CliOptions& o, std::string_view v) { return ParseMethod(v, o); }},
    {"--omega", nullptr, kRelax | kRace, true,
     [](CliOptions& o, std::string_view v) {
         double w = 0.0;
         // Parsed into a local so that omega stays empty on failure. Its presence matters later:
         // CheckRequired refuses it for relax with a solver that takes no factor.
         if (auto e = ParseOmega("--omega", v, w)) return e;
         o.omega = w;
         return Error{};
     }},
    {"--stop", nullptr, kRelax | kRace | kSweepOmega, true,
     [](CliOptions& o, std::string_view v) -> Error {
         const auto rule = StopRuleFromName(v);
         if (!rule) return "--stop: " + Quote(v) + " is not a stop rule (change, error, residual)";
         o.stop = *rule;
         return std::nullopt;
     }},
    {"--error-csv", nullptr, kRelax, true,
     [](CliOptions& o, std::string_view v) { return ParsePath("--error-csv", v, o.errorCsv); }},
    {"--residual-csv", nullptr, kRelax, true,
     [](CliOptions& o, std::string_view v) { return ParsePath("--residual-csv", v, o.residualCsv); }},
    {"--error-png", nullptr, kRelax, true,
     [](CliOptions& o, std::string_view v) { return ParsePath("--error-png", v, o.errorPng); }},
    {"--residual-png", nullptr, kRelax, true,
     [](CliOptions& o, std::string_view v) { return ParsePath("--residual-png", v, o.residualPng); }},
    {"--csv", nullptr, kRace, false,
     [](CliOptions& o, std::string_view) -> Error {
         o.csv = true;
         return std::nullopt;
     }},
    {"--from", nullptr, kSweepOmega, true,
     [](CliOptions& o, std::string_view v) { return ParseOmega("--from", v, o.omegaFrom); }},
    {"--to", nullptr, kSweepOmega, true,
     [](CliOptions& o, std::string_view v) { return ParseOmega("--to", v, o.omegaTo); }},
    {"--step", nullptr, kSweepOmega, true,
     [](CliOptions& o, std::string_view v) { return ParseDouble("--step", v, 1e-4, 1.0, o.omegaStep); }},
    {"--runs", nullptr, kSurvey, true,
     [](CliOptions& o, std::string_view v) { return ParseInt("--runs", v, 1, 1000000, o.runs); }},
    {"--threads", nullptr, kSurvey | kSweepOmega, true,
     [](CliOptions& o, std::string_view v) {
         int t = 0;
         if (auto e = ParseInt("--threads", v, 1, 1024, t)) return e;
         o.threads = t;
         return Error{};
     }},
    {"--tolerance", nullptr, kRelax | kRace | kSweepOmega, true,
     [](CliOptions& o, std::string_view v) {
         return ParseFloat("--tolerance", v, SettingsRanges::kToleranceMin, SettingsRanges::kToleranceMax, o.tolerance);
     }},
    {"--finishup", nullptr, kRelax, true,
     [](CliOptions& o, std::string_view v) { return ParseInt("--finishup", v, 0, 100, o.finishupIterations); }},
    {"--palette", nullptr, kRelax | kExact, true,
     [](CliOptions& o, std::string_view v) { return ParseInt("--palette", v, 0, kPaletteCount - 1, o.palette); }},
    {"--potential-csv", nullptr, kRelax | kExact, true,
     [](CliOptions& o, std::string_view v) { return ParsePath("--potential-csv", v, o.potentialCsv); }},
    {"--field-csv", nullptr, kRelax, true,
     [](CliOptions& o, std::string_view v) { return ParsePath("--field-csv", v, o.fieldCsv); }},
    {"--potential-png", nullptr, kRelax | kExact, true,
     [](CliOptions& o, std::string_view v) {
         // The PNG check runs before the path is stored, so its message is the one shown if both
         // would refuse the name.
         if (auto e = CheckPngName("--potential-png", v)) return e;
         return ParsePath("--potential-png", v, o.potentialPng);
     }},
    {"--field-png", nullptr, kRelax, true,
     [](CliOptions& o, std::string_view v) {
         if (auto e = CheckPngName("--field-png", v)) return e;
         return ParsePath("--field-png", v, o.fieldPng);
     }},
    {"--exact", nullptr, kRelax, false,
     [](CliOptions& o, std::string_view) -> Error {
         o.exact = true;
         return std::nullopt;
     }},
    {"--convergence-csv", nullptr, kRelax, true,
     [](CliOptions& o, std::string_view v) { return ParsePath("--convergence-csv", v, o.convergenceCsv); }},
    {"--scale", nullptr, kRelax, true, [](CliOptions& o, std::string_view v) { return ParseScale(v, o.picture); }},
    {"--legend", nullptr, kRelax, false,
     [](CliOptions& o, std::string_view) -> Error {
         o.picture.legend = true;
         return std::nullopt;
     }},
    {"--contours", nullptr, kRelax, true,
     [](CliOptions& o, std::string_view v) { return ParseContourSpacing(v, o.picture); }},
    {"--arrows", nullptr, kRelax, false,
     [](CliOptions& o, std::string_view) -> Error {
         o.picture.arrows = true;
         return std::nullopt;
     }},
    {"--field-lines", nullptr, kRelax, false,
     [](CliOptions& o, std::string_view) -> Error {
         o.picture.fieldLines = true;
         return std::nullopt;
     }},
    {"--caption", nullptr, kRelax, false,
     [](CliOptions& o, std::string_view) -> Error {
         o.picture.caption = true;
         return std::nullopt;
     }},
};

// Matches the whole name or the alias exactly; abbreviations are not accepted. The pointer leads
// into the static table and stays valid for the whole run.
const OptionRule* FindOption(std::string_view name) {
    for (const OptionRule& rule : kOptions)
        if (name == rule.name || (rule.alias != nullptr && name == rule.alias)) return &rule;
    return nullptr;
}

std::optional<CliCommand> FindCommand(std::string_view name) {
    // Help and Version are left out because CommandName gives an empty string for them, which
    // would match an empty argument. A new command must be listed here to be recognised.
    for (const CliCommand c :
         {CliCommand::Generate, CliCommand::Energy, CliCommand::Anneal, CliCommand::Relax, CliCommand::Exact,
          CliCommand::Polish, CliCommand::Race, CliCommand::SweepOmega, CliCommand::Survey})
        if (name == CommandName(c)) return c;
    return std::nullopt;
}

CliParseResult Failure(std::string message) {
    // The result keeps ok at false and its options at their defaults, so nothing half parsed
    // reaches the caller.
    CliParseResult r;
    r.error = std::move(message);
    return r;
}

CliParseResult Success(const CliOptions& o) {
    CliParseResult r;
    r.ok = true;
    r.options = o;
    return r;
}

// Checks the rules that involve more than one option or the input file. They can only be judged
// after the whole line is read, since options may come in any order. The messages already carry
// the command name, so the caller adds no prefix.
Error CheckRequired(const CliOptions& o) {
    const std::string name = CommandName(o.command);
    switch (o.command) {
    case CliCommand::Generate:
        if (!o.electrons) return name + ": --electrons N is required";
        if (o.output.empty()) return name + ": -o OUT.isc is required";
        break;
    case CliCommand::Energy:
    case CliCommand::Relax:
        if (o.inputFile.empty()) return name + ": FILE is required";
        break;
    case CliCommand::Polish:
        if (o.inputFile.empty()) return name + ": FILE is required";
        if (o.withSettings && o.output.empty())
            return name + ": --with-settings adds to what -o writes and needs -o OUT.isc";
        break;
    case CliCommand::Exact:
        if (o.inputFile.empty()) return name + ": FILE is required";
        // Its map is its only result.
        if (o.potentialCsv.empty() && o.potentialPng.empty())
            return name + ": give --potential-csv OUT or --potential-png OUT";
        break;
    case CliCommand::Anneal:
        // True when both sides agree, which covers the two wrong cases: neither FILE nor
        // --electrons (true == true) and both of them (false == false). Exactly one passes.
        if (o.inputFile.empty() == !o.electrons) return name + ": give either FILE or --electrons N";
        if (o.best && o.output.empty()) return name + ": --best chooses what -o writes and needs -o OUT.isc";
        if (o.withSettings && o.output.empty())
            return name + ": --with-settings adds to what -o writes and needs -o OUT.isc";
        break;
    case CliCommand::Race:
        if (o.inputFile.empty()) return name + ": FILE is required";
        break;
    case CliCommand::SweepOmega:
        if (o.inputFile.empty()) return name + ": FILE is required";
        // Without --method this passes, because ParseCommandLine presets sor for this command.
        if (!SolverTakesOmega(o.solver)) return name + ": --method must be sor or red-black";
        if (o.omegaFrom > o.omegaTo) return name + ": --from must not exceed --to";
        // Counts steps, and a range with n steps has n + 1 factors, hence the + 1 in the message.
        // The defaults give (1.99 - 1.0) / 0.01, about 99 steps; a step of 0.0001 over the same
        // range gives about 9900 and is refused. The step is at least 0.0001, so the division
        // never meets zero.
        if ((o.omegaTo - o.omegaFrom) / o.omegaStep > kSweepOmegaMaxValues)
            return name + ": at most " + std::to_string(kSweepOmegaMaxValues + 1) + " factors; take a larger --step";
        break;
    case CliCommand::Survey:
        if (o.inputFile.empty() == !o.electrons) return name + ": give either FILE or --electrons N";
        break;
    default: break;
    }
    if (o.command == CliCommand::Relax) {
        // Only an omega that was really given is refused; an absent one is fine with any solver.
        if (o.omega && !SolverTakesOmega(o.solver))
            return name + ": --omega applies to sor and red-black only, not " + SolverName(o.solver);
        if (o.picture.caption && !SolverIsClassic(o.solver))
            return name + ": --caption names methods 0 to 2 only, not " + SolverName(o.solver);
    }
    return std::nullopt;
}

}  // namespace

// FindCommand compares against these strings, so a change here changes what the user must type.
// The list in the "unknown command" message is written by hand and has to follow.
const char* CommandName(CliCommand c) {
    switch (c) {
    case CliCommand::Generate: return "generate";
    case CliCommand::Energy: return "energy";
    case CliCommand::Anneal: return "anneal";
    case CliCommand::Relax: return "relax";
    case CliCommand::Exact: return "exact";
    case CliCommand::Polish: return "polish";
    case CliCommand::Race: return "race";
    case CliCommand::SweepOmega: return "sweep-omega";
    case CliCommand::Survey: return "survey";
    default: return "";
    }
}

// Works in stages: help and version, the command, a search for a help request, the command's
// defaults, the arguments one by one, and last the checks across options. The first problem ends
// the parse with its message.
CliParseResult ParseCommandLine(const std::vector<std::string>& args) {
    CliOptions o;
    if (args.empty()) return Failure("no command given (see --help)");

    const std::string_view first = args[0];
    // The options still hold Help for both command and helpTopic, so this asks for the overview.
    // Anything after it is ignored.
    if (first == "--help" || first == "-h") return Success(o);
    if (first == "--version") {
        if (args.size() > 1) return Failure("--version: unexpected argument " + Quote(args[1]));
        o.command = CliCommand::Version;
        return Success(o);
    }
    if (first == "help") {
        if (args.size() == 1) return Success(o);
        const auto topic = FindCommand(args[1]);
        if (!topic) return Failure("help: unknown command " + Quote(args[1]));
        if (args.size() > 2) return Failure("help: unexpected argument " + Quote(args[2]));
        o.helpTopic = *topic;
        return Success(o);
    }
    const auto command = FindCommand(first);
    if (!command) {
        // A leading dash suggests an option typed before the command, so it gets its own message.
        if (!first.empty() && first[0] == '-') return Failure("unknown option " + Quote(first) + " (see --help)");
        return Failure("unknown command " + Quote(first) +
                       " (commands: generate, energy, anneal, relax, exact, polish, race, sweep-omega, survey)");
    }
    const std::string prefix = std::string(CommandName(*command)) + ": ";

    // Asking for help wins over everything else on the line.
    bool optionsEnded = false;
    // This pass runs before any option is checked, so help appears even if the rest of the line is
    // wrong. It ends at "--", after which "-h" is a file name. The command stays Help and only
    // helpTopic is set.
    for (std::size_t i = 1; i < args.size() && !optionsEnded; ++i) {
        if (args[i] == "--") optionsEnded = true;
        if (args[i] == "--help" || args[i] == "-h") {
            o.helpTopic = *command;
            return Success(o);
        }
    }

    o.command = *command;
    // The defaults must be set before the arguments are read, or they would overwrite a given
    // --max-steps. The same holds for the solver of sweep-omega below.
    switch (*command) {
    case CliCommand::Relax: o.maxSteps = kRelaxMaxStepsDefault; break;
    case CliCommand::Race: o.maxSteps = kRaceMaxStepsDefault; break;
    case CliCommand::SweepOmega: o.maxSteps = kSweepOmegaMaxStepsDefault; break;
    default: o.maxSteps = kAnnealMaxStepsDefault; break;
    }
    if (*command == CliCommand::SweepOmega) o.solver = SolverKind::Sor;
    const bool takesFile = *command != CliCommand::Generate;
    std::set<std::string> seen;
    optionsEnded = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // Only the first "--" ends the options; a second one is taken as a file name.
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
            continue;
        }
        // A lone "-" counts as a file argument, and after "--" so does a name that starts with a
        // dash.
        if (optionsEnded || arg.empty() || arg[0] != '-' || arg == "-") {
            // A nonempty inputFile means a file was already taken, which works because an empty
            // name is refused just below.
            if (!takesFile || !o.inputFile.empty()) return Failure(prefix + "unexpected argument " + Quote(arg));
            if (arg.empty()) return Failure(prefix + "the file name is empty");
            o.inputFile = std::string(arg);
            continue;
        }
        // Splits at the first equals sign only, so "--output=a=b" names the file "a=b". Without
        // one, eq is npos and substr returns the whole argument.
        const auto eq = arg.find('=');
        const std::string_view name = arg.substr(0, eq);
        const OptionRule* rule = FindOption(name);
        // An option of another command is reported just like one that does not exist.
        if (rule == nullptr || (rule->commands & Bit(*command)) == 0)
            return Failure(prefix + "unknown option " + Quote(name));
        // The table's name is stored, not the typed one, so "-o" and "--output" on one line count
        // as given twice.
        if (!seen.insert(rule->name).second) return Failure(prefix + std::string(name) + " is given twice");
        std::string_view value;
        if (rule->takesValue) {
            if (eq != std::string_view::npos) {
                value = arg.substr(eq + 1);
            } else if (i + 1 < args.size()) {
                // The next argument is taken even if it starts with a dash, which lets "--walls
                // -1,0,1,0" work. Advancing i keeps the loop from reading the value again as an
                // argument.
                value = args[++i];
            } else {
                return Failure(prefix + std::string(name) + ": missing value");
            }
        } else if (eq != std::string_view::npos) {
            return Failure(prefix + std::string(name) + " takes no value");
        }
        if (auto e = rule->apply(o, value)) return Failure(prefix + *e);
    }
    o.given = seen;
    if (auto e = CheckRequired(o)) return Failure(*e);
    // These messages do not carry the command name, so it is added here. The two flags tell
    // whether a potential and a field picture were asked for.
    if (auto e = CheckPictureOptions(o.picture, !o.potentialPng.empty(), !o.fieldPng.empty()))
        return Failure(prefix + *e);
    return Success(o);
}
