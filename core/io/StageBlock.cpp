// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/io/StageBlock.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

#include "core/io/FileTokens.h"
#include "core/settings/SettingsRanges.h"

namespace {

// The words are views into text, so the text must outlive them. Trimming what follows each word
// drops the whole gap, so a run of blanks makes no empty word.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    for (std::string_view rest = TrimBlanks(text); !rest.empty();) {
        const auto gap = rest.find_first_of(kBlanks);
        words.push_back(rest.substr(0, gap));
        rest = gap == std::string_view::npos ? std::string_view() : TrimBlanks(rest.substr(gap));
    }
    return words;
}

// to_chars without a precision gives the shortest text that reads back as the same float, whatever
// the locale. It writes no terminator, hence the string built from two pointers.
std::string ShowFloat(float v) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// An optional '+' as the C library's readers accept it, but never before a sign.
std::string_view DropPlus(std::string_view token) {
    // std::from_chars takes no leading plus, so it is dropped here. A lone "+" and "+-5" keep
    // theirs and then fail as numbers.
    if (token.size() > 1 && token[0] == '+' && token[1] != '-' && token[1] != '+') token.remove_prefix(1);
    return token;
}

bool IsUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        std::uint32_t code = c;
        if (c >= 0xf0 && c <= 0xf4) {
            length = 4;
            code = c & 0x07u;
        } else if (c >= 0xe0) {
            length = 3;
            code = c & 0x0fu;
        } else if (c >= 0xc2 && c < 0xe0) {
            length = 2;
            code = c & 0x1fu;
        } else if (c >= 0x80) {
            return false;
        }
        // A sequence that the end of the text cuts short fails here, before the loop below could
        // read beyond it.
        if (i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xc0u) != 0x80u) return false;
            code = (code << 6) | (next & 0x3fu);
        }
        // Overlong forms, surrogates and code points beyond U+10FFFF.
        if ((length == 3 && code < 0x800) || (length == 4 && (code < 0x10000 || code > 0x10ffff)) ||
            (code >= 0xd800 && code <= 0xdfff))
            return false;
        i += length;
    }
    return true;
}

// Each reader takes the words after the key and returns the problem, if any.
using Problem = std::string;

// An empty Problem means success, here and in the readers below. After it a caller may use
// words[0], since there is exactly one word.
Problem OneWord(const std::vector<std::string_view>& words, const char* expected) {
    if (words.empty()) return std::string("expected ") + expected + ", found nothing";
    if (words.size() > 1) return "unexpected text after the value: " + QuotedToken(words[1]);
    return {};
}

// Text that is no number and a number out of range get different messages. out is written only on
// success.
Problem ReadFloat(std::string_view word, float min, float max, bool openEnds, float& out) {
    const auto digits = DropPlus(word);
    const char* const end = digits.data() + digits.size();
    double value = 0.0;
    const auto r = std::from_chars(digits.data(), end, value, std::chars_format::general);
    // from_chars leaves value at 0 in this case, so the flag has to be tested beside the range:
    // 1e999 would otherwise pass as 0 wherever 0 is allowed.
    const bool tooLarge = r.ec == std::errc::result_out_of_range;
    // The whole word must be used up, so "1.5x" is refused. from_chars also reads "inf" and "nan",
    // which the finite test turns away.
    if ((r.ec != std::errc() && !tooLarge) || r.ptr != end || (!tooLarge && !std::isfinite(value)))
        return "expected a number, found " + QuotedToken(word);
    // The range is tested on the float that will be stored. The double 0.1 lies just below the
    // float 0.1, so against such a lower limit the limit's own printed text would fail without the
    // narrowing.
    const auto narrowed = static_cast<float>(value);
    const bool inside = openEnds ? narrowed > min && narrowed < max : narrowed >= min && narrowed <= max;
    if (tooLarge || !inside)
        return AsWritten(word) + " is outside " + ShowFloat(min) + " to " + ShowFloat(max) +
               (openEnds ? " (both excluded)" : "");
    out = narrowed;
    return {};
}

Problem ReadWhole(std::string_view word, long long min, long long max, long long& out) {
    const auto digits = DropPlus(word);
    const char* const end = digits.data() + digits.size();
    long long value = 0;
    const auto r = std::from_chars(digits.data(), end, value);
    // An overflowing number passes this test if all its characters were read, and is reported as
    // out of range below. "12.5" stops at the point and is refused here.
    if ((r.ec != std::errc() && r.ec != std::errc::result_out_of_range) || r.ptr != end)
        return "expected a whole number, found " + QuotedToken(word);
    if (r.ec == std::errc::result_out_of_range || value < min || value > max)
        return AsWritten(word) + " is outside " + std::to_string(min) + " to " + std::to_string(max);
    out = value;
    return {};
}

// The cast to T is unchecked, so min and max must themselves fit in T. Reading through long long
// leaves room for the whole unsigned 32-bit range that seed uses.
template <class T>
Problem ReadInt(const std::vector<std::string_view>& words, long long min, long long max, std::optional<T>& out) {
    if (auto p = OneWord(words, "a whole number"); !p.empty()) return p;
    long long value = 0;
    if (auto p = ReadWhole(words[0], min, max, value); !p.empty()) return p;
    out = static_cast<T>(value);
    return {};
}

// The number goes through a local, so out stays unset when the word is refused.
Problem ReadOneFloat(const std::vector<std::string_view>& words, float min, float max, bool openEnds,
                     std::optional<float>& out) {
    if (auto p = OneWord(words, "a number"); !p.empty()) return p;
    float value = 0.0f;
    if (auto p = ReadFloat(words[0], min, max, openEnds, value); !p.empty()) return p;
    out = value;
    return {};
}

// The word is compared as text: "+1", "01" and "true" are refused.
Problem ReadFlag(const std::vector<std::string_view>& words, std::optional<bool>& out) {
    if (auto p = OneWord(words, "0 or 1"); !p.empty()) return p;
    if (words[0] != "0" && words[0] != "1") return "expected 0 or 1, found " + QuotedToken(words[0]);
    out = words[0] == "1";
    return {};
}

Problem ReadWalls(const std::vector<std::string_view>& words, std::optional<WallCharges>& out) {
    if (words.size() != 4)
        return "expected four wall charges (top bottom left right), found " + std::to_string(words.size());
    static constexpr const char* kNames[] = {
        "the top charge: ", "the bottom charge: ", "the left charge: ", "the right charge: "};
    float charges[4] = {};
    // The first bad charge ends the reading and is named: a bad third word reports the left
    // charge. out is set only after all four are good, so no partial set of walls is stored.
    for (std::size_t k = 0; k < 4; ++k)
        if (auto p = ReadFloat(words[k], SettingsRanges::kWallMin, SettingsRanges::kWallMax, false, charges[k]);
            !p.empty())
            return kNames[k] + p;
    out = WallCharges{charges[0], charges[1], charges[2], charges[3]};
    return {};
}

Problem ReadMethod(const std::vector<std::string_view>& words, std::optional<int>& out) {
    std::string expected = "0 to " + std::to_string(SettingsRanges::kMethodCount - 1);
    // Names whose index is not below kMethodCount are left out, so the message offers only methods
    // in that range.
    for (const StageMethodName& m : kStageMethodNames)
        if (m.index < SettingsRanges::kMethodCount) expected += std::string(", ") + m.name;
    if (auto p = OneWord(words, expected.c_str()); !p.empty()) return p;
    out = StageMethodIndex(words[0]);
    if (!out) return "expected " + expected + ", found " + QuotedToken(words[0]);
    return {};
}

Problem ReadFinishup(const std::vector<std::string_view>& words, std::optional<int>& out) {
    std::string expected = "one of";
    // Appended piece by piece: GCC 12 takes a literal + std::string here for
    // an overlapping copy (-Wrestrict) in a Release build.
    for (const int choice : SettingsRanges::kFinishupChoices) {
        // "one of" is 6 characters long, so a longer text means a choice has already been added:
        // the first gets a blank before it, the later ones a comma.
        expected += expected.size() > 6 ? ", " : " ";
        expected += std::to_string(choice);
    }
    if (auto p = OneWord(words, expected.c_str()); !p.empty()) return p;
    // Choices are matched by their decimal text, so a plus sign or a leading zero, which trials
    // and ratio accept, is refused here.
    for (const int choice : SettingsRanges::kFinishupChoices)
        if (words[0] == std::to_string(choice)) {
            out = choice;
            return {};
        }
    return "expected " + expected + ", found " + QuotedToken(words[0]);
}

// One of a few words: the index of the one found.
Problem ReadChoice(const std::vector<std::string_view>& words, std::initializer_list<const char*> choices, int& index) {
    // The same list makes the message and the match, giving for example "change|error|residual".
    std::string expected;
    for (const char* choice : choices) {
        if (!expected.empty()) expected += '|';
        expected += choice;
    }
    if (auto p = OneWord(words, expected.c_str()); !p.empty()) return p;
    index = 0;
    // index counts the words passed over, so "error" in change, error, residual gives 1. After a
    // failure it equals the number of choices and must not be used.
    for (const char* choice : choices) {
        if (words[0] == choice) return {};
        ++index;
    }
    return "expected " + expected + ", found " + QuotedToken(words[0]);
}

// Takes the rest of the line uncut rather than its words, so blanks inside a title or paragraph
// survive.
Problem ReadText(std::string_view value, std::string& out) {
    if (value.empty()) return "expected a text, found nothing";
    if (!IsUtf8(value)) return "the text is not UTF-8";
    out = std::string(value);
    return {};
}

// Used only in the message for an unknown key. It is kept by hand, so a key added to ReadKey has
// to be added here too.
constexpr const char* kKeys =
    "walls, cooling, trials, ratio, auto-cooling, animate, method, tolerance, finishup, omega, stop, title, text, "
    "seed, open";

// A new key that holds one value also needs a line in AlreadyGiven, and one in FormatStageBlock,
// or saving would lose it.
Problem ReadKey(std::string_view key, std::string_view value, StageSettings& s) {
    const std::vector<std::string_view> words = Words(value);
    namespace R = SettingsRanges;
    if (key == "walls") return ReadWalls(words, s.walls);
    if (key == "cooling") return ReadOneFloat(words, R::kCoolingMin, R::kCoolingMax, false, s.coolingFactor);
    if (key == "trials") return ReadInt(words, R::kTrialsMin, R::kTrialsMax, s.trialsPerTemp);
    if (key == "ratio") return ReadInt(words, R::kRatioMin, R::kRatioMax, s.tempStepRatio);
    if (key == "auto-cooling") return ReadFlag(words, s.autoCooling);
    if (key == "animate") return ReadFlag(words, s.animate);
    if (key == "method") return ReadMethod(words, s.method);
    if (key == "tolerance") return ReadOneFloat(words, R::kToleranceMin, R::kToleranceMax, false, s.tolerance);
    if (key == "finishup") return ReadFinishup(words, s.finishupIterations);
    // The only key whose range excludes both ends.
    if (key == "omega") return ReadOneFloat(words, kStageOmegaLow, kStageOmegaHigh, true, s.omega);
    if (key == "seed") return ReadInt(words, 0, std::numeric_limits<std::uint32_t>::max(), s.seed);
    if (key == "stop") {
        int index = 0;
        if (auto p = ReadChoice(words, {"change", "error", "residual"}, index); !p.empty()) return p;
        // The position is cast straight to the enum, so the words above must stand in the order of
        // StageStopRule's values. The same holds for open and StageWindow.
        s.stop = static_cast<StageStopRule>(index);
        return {};
    }
    if (key == "open") {
        int index = 0;
        if (auto p = ReadChoice(words, {"potential", "field", "convergence"}, index); !p.empty()) return p;
        s.open.push_back(static_cast<StageWindow>(index));
        return {};
    }
    if (key == "title") {
        std::string title;
        if (auto p = ReadText(value, title); !p.empty()) return p;
        s.title = title;
        return {};
    }
    if (key == "text") {
        std::string paragraph;
        if (auto p = ReadText(value, paragraph); !p.empty()) return p;
        s.text.push_back(paragraph);
        return {};
    }
    return "unknown key " + QuotedToken(key) + " (the keys: " + kKeys + ")";
}

// Whether the key names a value the stage already holds: only text and open
// may be given more than once.
bool AlreadyGiven(std::string_view key, const StageSettings& s) {
    // An unknown key gives false here and goes on to ReadKey, which writes the message for it.
    return (key == "walls" && s.walls) || (key == "cooling" && s.coolingFactor) ||
           (key == "trials" && s.trialsPerTemp) || (key == "ratio" && s.tempStepRatio) ||
           (key == "auto-cooling" && s.autoCooling) || (key == "animate" && s.animate) ||
           (key == "method" && s.method) || (key == "tolerance" && s.tolerance) ||
           (key == "finishup" && s.finishupIterations) || (key == "omega" && s.omega) || (key == "stop" && s.stop) ||
           (key == "title" && s.title) || (key == "seed" && s.seed);
}

// These words must match the ones ReadKey accepts for stop, or a saved block would not read back.
// The last return serves only a value outside the enumerators.
const char* StopWord(StageStopRule rule) {
    switch (rule) {
    case StageStopRule::Change: return "change";
    case StageStopRule::Error: return "error";
    case StageStopRule::Residual: return "residual";
    }
    return "change";
}

// Bound in the same way to the words ReadKey accepts for open.
const char* WindowWord(StageWindow window) {
    switch (window) {
    case StageWindow::Potential: return "potential";
    case StageWindow::Field: return "field";
    case StageWindow::Convergence: return "convergence";
    }
    return "potential";
}

}  // namespace

std::string ReadStageLine(std::string_view line, StageSettings& stage) {
    const std::string_view trimmed = TrimBlanks(line);
    // With no blank in the line gap is npos: the key is the whole line and the value is empty,
    // which each reader reports as nothing found.
    const auto gap = trimmed.find_first_of(kBlanks);
    const std::string_view key = trimmed.substr(0, gap);
    const std::string_view value = gap == std::string_view::npos ? std::string_view() : TrimBlanks(trimmed.substr(gap));
    // Tested before the value is read, so a second seed line is reported as a repeat even if its
    // value is bad too.
    if (AlreadyGiven(key, stage)) return std::string(key) + " is given twice";
    // The line is read into a copy that replaces stage only on success, so a refused line leaves
    // stage as it was.
    StageSettings changed = stage;
    if (Problem p = ReadKey(key, value, changed); !p.empty()) {
        // The known keys name themselves in front of their problem.
        return p.rfind("unknown key", 0) == 0 ? p : std::string(key) + ": " + p;
    }
    stage = std::move(changed);
    return {};
}

// Lines come out in this fixed order, whatever order they were read in; paragraphs and windows
// keep their own order. Nothing is checked here, so ask StageSaveProblem first whether the result
// can be read back.
std::string FormatStageBlock(const StageSettings& s) {
    if (s.Empty()) return {};
    std::string out = std::string(kStageBlockStart) + "\n";
    const auto line = [&out](const char* key, const std::string& value) {
        out += std::string(key) + ' ' + value + '\n';
    };
    if (s.walls)
        line("walls", ShowFloat(s.walls->top) + ' ' + ShowFloat(s.walls->bottom) + ' ' + ShowFloat(s.walls->left) +
                          ' ' + ShowFloat(s.walls->right));
    if (s.coolingFactor) line("cooling", ShowFloat(*s.coolingFactor));
    if (s.trialsPerTemp) line("trials", std::to_string(*s.trialsPerTemp));
    if (s.tempStepRatio) line("ratio", std::to_string(*s.tempStepRatio));
    if (s.autoCooling) line("auto-cooling", *s.autoCooling ? "1" : "0");
    if (s.animate) line("animate", *s.animate ? "1" : "0");
    if (s.method) line("method", StageMethodToken(*s.method));
    if (s.tolerance) line("tolerance", ShowFloat(*s.tolerance));
    if (s.finishupIterations) line("finishup", std::to_string(*s.finishupIterations));
    if (s.omega) line("omega", ShowFloat(*s.omega));
    if (s.stop) line("stop", StopWord(*s.stop));
    if (s.title) line("title", *s.title);
    for (const std::string& paragraph : s.text) line("text", paragraph);
    if (s.seed) line("seed", std::to_string(*s.seed));
    for (const StageWindow window : s.open) line("open", WindowWord(window));
    return out;
}

std::string StageSaveProblem(const StageSettings& stage) {
    std::vector<std::string_view> texts(stage.text.begin(), stage.text.end());
    if (stage.title) texts.push_back(*stage.title);
    for (const std::string_view text : texts)
        for (const char c : text)
            if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7f)
                return "cannot save the settings: a text holds a line break or another control character";
    // The block is written and read back through ReadStageLine, so saving is held to the very
    // rules of loading, ranges included.
    const std::string block = FormatStageBlock(stage);
    StageSettings back;
    // Starts at the end of the "# settings" line, which ReadStageLine would refuse as an unknown
    // key. An empty block has no line end, so the loop is skipped.
    std::size_t start = block.find('\n');
    for (int k = 2; start != std::string::npos && start + 1 < block.size(); ++k) {
        // Always found, because FormatStageBlock ends each line with a line break.
        const std::size_t end = block.find('\n', start + 1);
        const std::string_view line(block.data() + start + 1, end - start - 1);
        if (std::string problem = ReadStageLine(line, back); !problem.empty())
            return "cannot save the settings: " + problem;
        start = end;
    }
    // Catches what reads without complaint but comes back different: a title with a blank in front
    // loses it to the trimming.
    if (!(back == stage)) return "cannot save the settings: a text begins or ends with blanks, or a value is repeated";
    return {};
}
