// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/io/QuotedText.h"

namespace {

// The byte comes in unsigned so that the shift gives 0 to 15; a negative char would index before
// the table. 0x1b is written as \x1b.
void AppendEscaped(std::string& out, unsigned char byte) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 15];
}

// The length of the well-formed UTF-8 sequence of a letter that starts at
// text[0], or 0 when the bytes there are not one (or encode a C1 control).
std::size_t LetterLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    char32_t code = 0;
    // Leads from 0x80 to 0xc1 match no branch: they are continuation bytes, or could only begin an
    // overlong form.
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        code = lead & 0x1f;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        code = lead & 0x0f;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text must fail before text[k] is read.
    if (text.size() < length) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[k]);
        if ((next & 0xc0) != 0x80) return 0;
        code = (code << 6) | (next & 0x3f);
    }
    // Overlong forms, surrogates, beyond Unicode and the C1 controls.
    const char32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
    // The table is indexed by length: e0 80 af decodes to 0x2f, below the 0x800 that three bytes
    // need, so it is refused.
    if (code < shortest[length] || (code >= 0xd800 && code <= 0xdfff) || code > 0x10ffff) return 0;
    if (code >= 0x80 && code <= 0x9f) return 0;
    return length;
}

// The bidirectional controls: embeddings and overrides (U+202A to U+202E)
// and isolates (U+2066 to U+2069).
bool IsBidiControl(std::string_view letter) {
    // Every control in the two ranges takes three bytes starting with e2; U+202E, for instance, is
    // e2 80 ae.
    if (letter.size() != 3 || static_cast<unsigned char>(letter[0]) != 0xe2) return false;
    const auto second = static_cast<unsigned char>(letter[1]);
    const auto third = static_cast<unsigned char>(letter[2]);
    return (second == 0x80 && third >= 0xaa && third <= 0xae) || (second == 0x81 && third >= 0xa6 && third <= 0xa9);
}

void AppendCodePoint(std::string& out, std::string_view letter) {
    static constexpr char kHex[] = "0123456789abcdef";
    const char32_t code = ((static_cast<unsigned char>(letter[0]) & 0x0fu) << 12) |
                          ((static_cast<unsigned char>(letter[1]) & 0x3fu) << 6) |
                          (static_cast<unsigned char>(letter[2]) & 0x3fu);
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(code >> shift) & 15];
}

}  // namespace

// shownBytes counts bytes of the source, so the result can be longer once escapes, dots and quotes
// are added.
std::string QuotedText(std::string_view text, std::size_t shownBytes) {
    std::string out = "\"";
    std::size_t shown = 0;
    while (!text.empty()) {
        const auto c = static_cast<unsigned char>(text[0]);
        const std::size_t letter = c >= 0x80 ? LetterLength(text) : 0;
        // A byte that starts no letter is used up alone, and decoding resumes at the very next
        // byte.
        const std::size_t used = letter > 0 ? letter : 1;
        // Tested before anything is written, so a two-byte letter with one byte left is dropped
        // whole.
        if (shown + used > shownBytes) {
            out += "...";
            break;
        }
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
        } else if (letter > 0 && IsBidiControl(text.substr(0, letter))) {
            AppendCodePoint(out, text.substr(0, letter));
        } else if (letter > 0) {
            // Comes after the bidirectional test, since those controls are well-formed letters
            // too.
            out += text.substr(0, letter);
        } else {
            AppendEscaped(out, c);
        }
        shown += used;
        text.remove_prefix(used);
    }
    return out + "\"";
}

std::string QuotedPath(std::string_view path) { return QuotedText(path, std::string_view::npos); }
