// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/PictureOptions.h"

#include <charconv>
#include <cmath>

#include "core/display/Contours.h"

namespace {

// An argument as it is shown back to the user: quoted and short.
std::string Quoted(std::string_view s) {
    constexpr std::size_t kShown = 40;
    std::string out = "\"";
    for (std::size_t i = 0; i < s.size() && i < kShown; ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        out += (c >= 0x20 && c < 0x7f) ? static_cast<char>(c) : '?';
    }
    if (s.size() > kShown) out += "...";
    return out + "\"";
}

}  // namespace

std::optional<std::string> ParseScale(std::string_view text, CliPictureOptions& picture) {
    long long value = 0;
    const char* const end = text.data() + text.size();
    const auto r = std::from_chars(text.data(), end, value);
    if (text.empty() || r.ptr != end || (r.ec != std::errc() && r.ec != std::errc::result_out_of_range))
        return "--scale: " + Quoted(text) + " is not a whole number";
    if (r.ec == std::errc::result_out_of_range || value < 1 || value > kCliScaleMax)
        return "--scale: " + std::string(text) + " is outside 1 to " + std::to_string(kCliScaleMax);
    picture.scale = static_cast<int>(value);
    return std::nullopt;
}

std::optional<std::string> ParseContourSpacing(std::string_view text, CliPictureOptions& picture) {
    double value = 0.0;
    const char* const end = text.data() + text.size();
    const auto r = std::from_chars(text.data(), end, value, std::chars_format::general);
    if (text.empty() || r.ptr != end || r.ec != std::errc() || std::isnan(value))
        return "--contours: " + Quoted(text) + " is not a number";
    for (const double spacing : kContourSpacings) {
        if (value == spacing) {
            picture.contourSpacing = spacing;
            return std::nullopt;
        }
    }
    return "--contours: " + std::string(text) + " is not one of 0.05, 0.1, 0.2, 0.25";
}

std::optional<std::string> CheckPictureOptions(const CliPictureOptions& picture, bool potentialPng, bool fieldPng) {
    if (picture.contourSpacing > 0.0 && !potentialPng)
        return "--contours draws on the potential map and needs --potential-png";
    if (picture.arrows && !fieldPng) return "--arrows draws on the field map and needs --field-png";
    if (potentialPng || fieldPng) return std::nullopt;
    if (picture.scale) return "--scale sizes the PNG maps and needs --potential-png or --field-png";
    if (picture.legend) return "--legend draws on the PNG maps and needs --potential-png or --field-png";
    if (picture.caption) return "--caption draws on the PNG maps and needs --potential-png or --field-png";
    return std::nullopt;
}
