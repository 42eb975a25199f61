// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/PictureOptions.h"

#include <charconv>
#include <cmath>

#include "core/display/Contours.h"
#include "core/io/QuotedText.h"

// Checks the picture options in two stages: the parsers turn an argument's text into a field of
// CliPictureOptions, and the later checks judge file names and combinations of options. An empty
// optional means success, otherwise the text is the message to show. A parser stores its value
// only once it has passed, and CheckPictureOptions relies on what was stored, so it belongs after
// the parsers.
std::optional<std::string> ParseScale(std::string_view text, CliPictureOptions& picture) {
    long long value = 0;
    const char* const end = text.data() + text.size();
    const auto r = std::from_chars(text.data(), end, value);
    // A number too large for long long is still a whole number, so it passes here and is reported
    // as outside the range below. Text such as 4x fails because parsing stops before its end.
    if (text.empty() || r.ptr != end || (r.ec != std::errc() && r.ec != std::errc::result_out_of_range))
        return "--scale: " + QuotedText(text, kShownArgumentBytes) + " is not a whole number";
    if (r.ec == std::errc::result_out_of_range || value < 1 || value > kCliScaleMax)
        return "--scale: " + std::string(text) + " is outside 1 to " + std::to_string(kCliScaleMax);
    picture.scale = static_cast<int>(value);
    return std::nullopt;
}

std::optional<std::string> ParseContourSpacing(std::string_view text, CliPictureOptions& picture) {
    double value = 0.0;
    const char* const end = text.data() + text.size();
    const auto r = std::from_chars(text.data(), end, value, std::chars_format::general);
    // from_chars also reads nan and inf; nan is refused here, while inf goes on and matches no
    // spacing.
    if (text.empty() || r.ptr != end || (r.ec != std::errc() && r.ec != std::errc::result_out_of_range) ||
        std::isnan(value))
        return "--contours: " + QuotedText(text, kShownArgumentBytes) + " is not a number";
    for (const double spacing : kContourSpacings) {
        // Exact comparison is enough, since from_chars gives the nearest double: 0.10 and 1e-1
        // read the same as 0.1.
        if (value == spacing) {
            picture.contourSpacing = spacing;
            return std::nullopt;
        }
    }
    if (r.ec == std::errc::result_out_of_range)
        return "--contours: " + std::string(text) + " is out of range (the spacings are 0.05, 0.1, 0.2, 0.25)";
    return "--contours: " + std::string(text) + " is not one of 0.05, 0.1, 0.2, 0.25";
}

std::optional<std::string> CheckPngName(std::string_view option, std::string_view path) {
    static constexpr std::string_view kOtherFormats[] = {".svg", ".svgz", ".jpg",  ".jpeg", ".bmp", ".gif",
                                                         ".tif", ".tiff", ".webp", ".pdf",  ".ppm", ".xpm"};
    const std::string_view name = path.substr(path.find_last_of('/') + 1);
    const auto dot = name.find_last_of('.');
    // A name without a dot, or with its only dot in front, such as .svg, has no suffix to object
    // to.
    if (dot == std::string_view::npos || dot == 0) return std::nullopt;
    std::string suffix(name.substr(dot));
    // Lowers ASCII letters only, independent of the locale, so MAP.SVG is refused like map.svg.
    for (char& c : suffix)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    for (const std::string_view other : kOtherFormats)
        if (suffix == other)
            return std::string(option) + ": " + QuotedPath(path) + " ends in " + suffix +
                   ", but the maps are written as PNG only (give a name ending in .png)";
    return std::nullopt;
}

std::optional<std::string> CheckPictureOptions(const CliPictureOptions& picture, bool potentialPng, bool fieldPng) {
    // Tested first because a field map alone does not satisfy --contours, though it does satisfy
    // the options below.
    if (picture.contourSpacing > 0.0 && !potentialPng)
        return "--contours draws on the potential map and needs --potential-png";
    if (potentialPng || fieldPng) return std::nullopt;
    if (picture.arrows) return "--arrows draws on the PNG maps and needs --potential-png or --field-png";
    if (picture.fieldLines) return "--field-lines draws on the PNG maps and needs --potential-png or --field-png";
    // scale is an optional, so even an explicit --scale 1 is refused without a map, while the
    // default is not.
    if (picture.scale) return "--scale sizes the PNG maps and needs --potential-png or --field-png";
    if (picture.legend) return "--legend draws on the PNG maps and needs --potential-png or --field-png";
    if (picture.caption) return "--caption draws on the PNG maps and needs --potential-png or --field-png";
    return std::nullopt;
}
