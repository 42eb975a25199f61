// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/io/IscFile.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <system_error>

#include "core/io/AtomicFile.h"
#include "core/io/FileRead.h"
#include "core/io/FileTokens.h"
#include "core/io/QuotedText.h"
#include "core/io/StageBlock.h"

namespace {

// A coordinate must lie strictly inside the region once narrowed to float.
bool InsideRegion(float v) { return v > 0.0f && v < kRegionSize; }

// Nine significant digits let a message show what a float really holds: 201.999999 narrows to 202
// and is shown as "202".
std::string FormatNumber(double v) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 9);
    return std::string(buf, r.ptr);
}

// An optional '+' as the C library's readers accept it, but never before a sign.
std::string_view DropPlus(std::string_view token) {
    // std::from_chars takes a minus but no plus, so "+5" must become "5". "+-5" and "++5" keep
    // their plus and are then refused as numbers, and so is a lone "+".
    if (token.size() > 1 && token[0] == '+' && token[1] != '-' && token[1] != '+') token.remove_prefix(1);
    return token;
}

// The lines of a file one at a time, with their line end (LF or CRLF) removed.
class LineReader {
public:
    LineReader(std::string_view text, bool truncated) : m_text(text), m_truncated(truncated) {}

    enum class Kind { Line, End, CutOff };

    // Whether another line (or a cut-off one) follows.
    bool Peek() const { return m_pos < m_text.size() || m_truncated; }

    // CutOff: the line runs past the part of the file that was read; line
    // then holds what was read of it.
    Kind Next(std::string_view& line) {
        // A truncated text has no End: once its lines are used up, the next call gives CutOff,
        // with an empty line if the cut fell just after a line feed. That keeps a cut file from
        // passing for a complete one.
        if (m_pos >= m_text.size() && !m_truncated) return Kind::End;
        const auto eol = m_text.find('\n', m_pos);
        if (eol == std::string_view::npos) {
            line = m_text.substr(m_pos);
            m_pos = m_text.size();
            if (m_truncated) return Kind::CutOff;
        } else {
            line = m_text.substr(m_pos, eol - m_pos);
            m_pos = eol + 1;
        }
        // Takes away one carriage return at most; another one before it stays in the line for
        // NextLine to refuse. A last line without a line feed comes through here too.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        return Kind::Line;
    }

private:
    std::string_view m_text;
    bool m_truncated;
    std::size_t m_pos = 0;
};

// Reads a configuration in one forward pass: the count, that many positions, then the settings
// block if asked for. Each step returns false after Fail has filled m_result, and Run hands that
// result back at once, so the first problem is the one reported. The line reader does not rewind,
// so a Parser serves for one Run.
class Parser {
public:
    // shownName: how messages name the file, already quoted where it is a path.
    Parser(std::string_view text, bool truncated, std::string shownName)
        : m_lines(text, truncated), m_shownName(std::move(shownName)), m_empty(text.empty()) {}

    // With stage, the settings block after the positions is read too.
    IscResult Run(IscPositions& out, StageSettings* stage = nullptr) {
        std::string_view line;
        if (!NextLine(line, 1)) return m_result;
        int count = 0;
        if (!ParseCount(line, count)) return m_result;

        // Everything is read into a scratch copy; out changes only once the
        // whole file has been found sound.
        IscPositions scratch;
        scratch.count = count;
        for (int k = 0; k < count; ++k) {
            const int lineNo = k + 2;
            if (!NextLine(line, lineNo, count, k)) return m_result;
            if (!ParsePosition(line, lineNo, scratch.x[k], scratch.y[k])) return m_result;
        }
        StageSettings block;
        if (stage != nullptr && !ParseStage(count + 2, block)) return m_result;
        out = scratch;
        // Replaces the caller's settings as a whole: a file without a block leaves a default
        // StageSettings there, not the values held before.
        if (stage != nullptr) *stage = std::move(block);
        return {};
    }

private:
    // Returns false so that a caller can record the problem and leave in one statement.
    bool Fail(int line, const std::string& what) {
        m_result.status = IscStatus::Malformed;
        m_result.line = line;
        m_result.message =
            (m_shownName.empty() ? std::string() : m_shownName + ": ") + "line " + std::to_string(line) + ": " + what;
        return false;
    }

    // Fetches a line that must exist and checks its characters, then its length, then whether it
    // was cut off. In that order a large binary file is called not a text file rather than too
    // long or too large. count and read serve only the message about missing electrons.
    bool NextLine(std::string_view& line, int lineNo, int count = 0, int read = 0) {
        const auto kind = m_lines.Next(line);
        if (kind == LineReader::Kind::End) {
            if (lineNo == 1) return Fail(1, m_empty ? "the file is empty" : "the electron count is missing");
            return Fail(lineNo, "missing: the file ends after " + std::to_string(read) + " of its " +
                                    std::to_string(count) + " electrons");
        }
        for (const char c : line) {
            const auto u = static_cast<unsigned char>(c);
            // The line reader splits at LF and takes a CR before it away, so a
            // CR left here ends a line the way old Macintosh files do.
            if (c == '\r')
                return Fail(lineNo,
                            "the lines end in a carriage return alone (CR line ends); only LF and CR LF line ends "
                            "can be read");
            // Compared as unsigned, so bytes from 0x80 up, as in UTF-8 text, pass; a plain char
            // may be negative and would look like a control character.
            if (u == 0 || (u < 0x20 && c != '\t') || u == 0x7f)
                return Fail(lineNo, "not a text file (control character " + QuotedToken(std::string_view(&c, 1)) + ")");
        }
        if (line.size() > kIscMaxLineLength)
            return Fail(lineNo, "the line is too long (" + std::to_string(line.size()) + " characters)");
        if (kind == LineReader::Kind::CutOff) return Fail(lineNo, "the file is too large to be a configuration file");
        return true;
    }

    // Skips to the line "# settings", unread as the basic format leaves it,
    // then reads every line after it; a file without that line has no block.
    bool ParseStage(int lineNo, StageSettings& stage) {
        std::string_view line;
        for (;; ++lineNo) {
            // Asks the reader directly, not through NextLine, so lines before the block may hold
            // any characters and have any length. Reaching the end or the cut here means there is
            // no block, which is no error.
            const auto kind = m_lines.Next(line);
            if (kind != LineReader::Kind::Line) return true;
            if (TrimBlanks(line) == kStageBlockStart) break;
        }
        // Peek comes first because NextLine treats the end of the file as a missing line, while a
        // block may simply end there. Peek is also true for a cut-off file, so a block that runs
        // past the part read is refused.
        for (++lineNo; m_lines.Peek(); ++lineNo) {
            if (!NextLine(line, lineNo)) return false;
            if (TrimBlanks(line).empty()) continue;
            // An empty answer means the line was accepted; other text is the problem to report.
            if (const std::string problem = ReadStageLine(line, stage); !problem.empty()) return Fail(lineNo, problem);
        }
        return true;
    }

    bool ParseCount(std::string_view line, int& count) {
        // The trim also removes the blank that FormatIsc writes after the count.
        const auto token = DropPlus(TrimBlanks(line));
        const char* const end = token.data() + token.size();
        long long value = 0;
        const auto r = std::from_chars(token.data(), end, value);
        // Parsing must use up the token: "3.5" stops at the point with the value 3 and is refused.
        // A number too long for long long fails through r.ec.
        const bool whole = !token.empty() && r.ec == std::errc() && r.ptr == end;
        // The range is checked before the value is narrowed to int, and it limits how many
        // elements Run fills in the position arrays.
        if (!whole || value < 1 || value > MAX_ELECTRONS) {
            return Fail(1, "the electron count must be a whole number from 1 to " + std::to_string(MAX_ELECTRONS) +
                               ", found " + (token.empty() ? std::string("nothing") : QuotedToken(TrimBlanks(line))));
        }
        count = static_cast<int>(value);
        return true;
    }

    bool ParseCoordinate(std::string_view token, int lineNo, const char* name, float& v) {
        const auto digits = DropPlus(token);
        const char* const end = digits.data() + digits.size();
        double value = 0.0;
        const auto r = std::from_chars(digits.data(), end, value, std::chars_format::general);
        // from_chars leaves value at 0.0 when the number does not fit a double, as with 1e400, so
        // the flag must be carried along to the checks below.
        const bool tooLarge = r.ec == std::errc::result_out_of_range;
        if ((r.ec != std::errc() && !tooLarge) || r.ptr != end)
            return Fail(lineNo, std::string(name) + " is not a number: " + QuotedToken(token));
        // from_chars also accepts "inf" and "nan", which get a message of their own here.
        if (!tooLarge && !std::isfinite(value))
            return Fail(lineNo, std::string(name) + " is not a finite number: " + QuotedToken(token));
        const auto narrowed = static_cast<float>(value);
        // Inside as a double but not as a float: floats just below 202 lie about 0.000015 apart,
        // so 201.999999 becomes 202, and 1e-50 becomes 0. This must come before the general check,
        // which would call such a number outside although the file shows it inside.
        if (!tooLarge && value > 0.0 && value < kRegionSize && !InsideRegion(narrowed))
            return Fail(lineNo, std::string(name) + " = " + AsWritten(token) + " rounds to " + FormatNumber(narrowed) +
                                    " in single precision, on the wall (it must lie strictly between 0 and 202)");
        if (tooLarge || !InsideRegion(narrowed))
            return Fail(lineNo, std::string(name) + " = " + AsWritten(token) +
                                    " is outside the region (it must lie strictly between 0 and 202)");
        v = narrowed;
        return true;
    }

    // Cuts off at most two words; what is left in rest is then extra text. "1.5 2 7" gives the
    // tokens "1.5" and "2" and is refused for the "7".
    bool ParsePosition(std::string_view line, int lineNo, float& x, float& y) {
        std::string_view tokens[2];
        int found = 0;
        std::string_view rest = TrimBlanks(line);
        while (!rest.empty() && found < 2) {
            const auto gap = rest.find_first_of(kBlanks);
            // For the last word gap is npos, and substr then takes all that remains.
            tokens[found++] = rest.substr(0, gap);
            rest = gap == std::string_view::npos ? std::string_view() : TrimBlanks(rest.substr(gap));
        }
        if (found < 2)
            return Fail(lineNo, std::string("expected two numbers (x and y), found ") + (found == 0 ? "none" : "one"));
        if (!rest.empty()) return Fail(lineNo, "unexpected text after the two numbers: " + QuotedToken(rest));
        // If x fails, y is not tried, so the message about x is not overwritten.
        return ParseCoordinate(tokens[0], lineNo, "x", x) && ParseCoordinate(tokens[1], lineNo, "y", y);
    }

    LineReader m_lines;
    std::string m_shownName;
    bool m_empty;
    // Written by Fail alone; a successful Run returns a fresh result instead.
    IscResult m_result;
};

// "0.000001" for a coordinate that six decimals would show as zero, so every
// file written opens again.
void AppendCoordinate(std::string& out, float v) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, static_cast<double>(v), std::chars_format::fixed, 6);
    const std::string_view text(buf, static_cast<std::size_t>(r.ptr - buf));
    // The reader refuses a coordinate of zero, while IscSaveProblem lets 0 and -0 through, so both
    // are nudged inside here. The upper wall needs no such step: the largest float below 202 is
    // written as 201.999985 and reads back as the same float.
    out += (text == "0.000000" || text == "-0.000000") ? std::string_view("0.000001") : text;
}

}  // namespace

// Does no checking of its own: WriteIscFile runs IscSaveProblem first, and other callers must see
// to the count and the range themselves. One electron at (1.5, 2) gives the lines "1 " and
// "1.500000 2.000000".
std::string FormatIsc(const float* x, const float* y, int n) {
    std::string out = std::to_string(n) + " \n";
    for (int k = 0; k < n; ++k) {
        AppendCoordinate(out, x[k]);
        out += ' ';
        AppendCoordinate(out, y[k]);
        out += '\n';
    }
    return out;
}

// The text is taken as complete, so its end is a real end and not a cut. Without a file name,
// messages start at "line".
IscResult ParseIsc(std::string_view text, IscPositions& out, const std::string& fileName) {
    return Parser(text, false, fileName.empty() ? std::string() : QuotedPath(fileName)).Run(out);
}

IscResult ParseIsc(std::string_view text, IscPositions& out, StageSettings& stage, const std::string& fileName) {
    return Parser(text, false, fileName.empty() ? std::string() : QuotedPath(fileName)).Run(out, &stage);
}

namespace {

// The readers of both forms: with stage, the settings block is read too.
IscResult ReadFile(const std::filesystem::path& path, IscPositions& out, StageSettings* stage) {
    std::string text;
    bool truncated = false;
    std::string reason;
    const ReadOutcome read = ReadRegularFilePrefix(path, kIscMaxFileBytes, text, truncated, reason);
    if (read != ReadOutcome::Read) {
        IscResult result;
        // A lock that stays taken or a file that changes during the read also arrives as
        // CannotOpen; the reason tells them apart.
        result.status = read == ReadOutcome::NotRegularFile ? IscStatus::NotRegularFile : IscStatus::CannotOpen;
        result.message = QuotedPath(path.string()) + ": cannot open: " + reason;
        return result;
    }
    return Parser(text, truncated, QuotedPath(path.string())).Run(out, stage);
}

// Like ReadFile, but for a descriptor that stays open and belongs to the caller. shownName goes
// into messages as given, without quoting.
IscResult ReadStream(int fd, const std::string& shownName, IscPositions& out, StageSettings* stage) {
    std::string text;
    bool truncated = false;
    std::string reason;
    if (!ReadStreamPrefix(fd, kIscMaxFileBytes, text, truncated, reason)) {
        IscResult result;
        result.status = IscStatus::CannotOpen;
        result.message = shownName + ": cannot read: " + reason;
        return result;
    }
    return Parser(text, truncated, shownName).Run(out, stage);
}

}  // namespace

IscResult ReadIscFile(const std::filesystem::path& path, IscPositions& out) { return ReadFile(path, out, nullptr); }

IscResult ReadIscFile(const std::filesystem::path& path, IscPositions& out, StageSettings& stage) {
    return ReadFile(path, out, &stage);
}

IscResult ReadIscStream(int fd, const std::string& shownName, IscPositions& out) {
    return ReadStream(fd, shownName, out, nullptr);
}

IscResult ReadIscStream(int fd, const std::string& shownName, IscPositions& out, StageSettings& stage) {
    return ReadStream(fd, shownName, out, &stage);
}

// Returns an empty string when the positions can be saved. Zero is allowed here, unlike in the
// reader, because AppendCoordinate writes it as 0.000001.
std::string IscSaveProblem(const float* x, const float* y, int n) {
    if (n < 1 || n > MAX_ELECTRONS)
        return "cannot save " + std::to_string(n) + " electrons (1 to " + std::to_string(MAX_ELECTRONS) +
               " can be saved)";
    for (int k = 0; k < n; ++k) {
        // NaN and infinity are refused along with positions outside. Electrons are numbered from 1
        // in the message.
        if (!(std::isfinite(x[k]) && x[k] >= 0.0f && x[k] < kRegionSize && std::isfinite(y[k]) && y[k] >= 0.0f &&
              y[k] < kRegionSize))
            return "cannot save: electron " + std::to_string(k + 1) + " lies outside the region (" +
                   FormatNumber(x[k]) + ", " + FormatNumber(y[k]) + ")";
    }
    return {};
}

IscResult WriteIscFile(const std::filesystem::path& path, const float* x, const float* y, int n) {
    return WriteIscFile(path, x, y, n, StageSettings{});
}

// The block must follow the positions: a reader without stage stops after the counted lines and so
// can open this file too.
std::string FormatIscWithStage(const float* x, const float* y, int n, const StageSettings& stage) {
    return FormatIsc(x, y, n) + FormatStageBlock(stage);
}

IscResult WriteIscFile(const std::filesystem::path& path, const float* x, const float* y, int n,
                       const StageSettings& stage) {
    IscResult result;
    // Stands for a refused save and for a failed write alike; only CannotCreate replaces it below.
    result.status = IscStatus::WriteFailed;
    // A file that could not be opened again is not written at all.
    std::string problem = IscSaveProblem(x, y, n);
    // Asked only if the positions are fine, so the message names one problem.
    if (problem.empty()) problem = StageSaveProblem(stage);
    if (!problem.empty()) {
        result.message = QuotedPath(path.string()) + ": " + problem;
        return result;
    }
    std::string reason;
    // The whole text is built in memory first and replaces the file in one go, so a failed save
    // leaves the earlier file as it was.
    const AtomicWrite written = WriteFileAtomically(path, FormatIscWithStage(x, y, n, stage), reason);
    if (written == AtomicWrite::Written) return {};
    if (written == AtomicWrite::CannotCreate) result.status = IscStatus::CannotCreate;
    result.message = QuotedPath(path.string()) + ": cannot save: " + reason;
    return result;
}
