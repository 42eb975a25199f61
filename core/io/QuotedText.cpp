// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/io/QuotedText.h"

namespace {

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
    if (text.size() < length) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[k]);
        if ((next & 0xc0) != 0x80) return 0;
        code = (code << 6) | (next & 0x3f);
    }
    // Overlong forms, surrogates, beyond Unicode and the C1 controls.
    const char32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < shortest[length] || (code >= 0xd800 && code <= 0xdfff) || code > 0x10ffff) return 0;
    if (code >= 0x80 && code <= 0x9f) return 0;
    return length;
}

}  // namespace

std::string QuotedPath(std::string_view path) {
    std::string out = "\"";
    while (!path.empty()) {
        const auto c = static_cast<unsigned char>(path[0]);
        std::size_t used = 1;
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
        } else if (const std::size_t letter = c >= 0x80 ? LetterLength(path) : 0; letter > 0) {
            out += path.substr(0, letter);
            used = letter;
        } else {
            AppendEscaped(out, c);
        }
        path.remove_prefix(used);
    }
    return out + "\"";
}
