// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// What relax draws on the PNG maps it writes besides the map itself: the
// same instruments the desktop program's windows and picture export show.
struct CliPictureOptions {
    std::optional<int> scale;     // --scale K: K x K pixels a cell, 1 to 8 (default 1)
    bool legend = false;          // --legend: the colour bar beside each map
    double contourSpacing = 0.0;  // --contours SPACING on the potential map; 0: none
    bool arrows = false;          // --arrows: F over both maps
    bool fieldLines = false;      // --field-lines: lines of force over both maps
    bool caption = false;         // --caption: the line naming what made the map

    int Scale() const { return scale.value_or(1); }
};

inline constexpr int kCliScaleMax = 8;

// How much of an argument a message shows back.
inline constexpr std::size_t kShownArgumentBytes = 40;

// Parsers of the option values; an error is one line naming the option.
std::optional<std::string> ParseScale(std::string_view text, CliPictureOptions& picture);
// One of the spacings the desktop program offers: 0.05, 0.1, 0.2 or 0.25.
std::optional<std::string> ParseContourSpacing(std::string_view text, CliPictureOptions& picture);

// The maps are written as PNG whatever the name: a name whose suffix calls
// for another picture format (.svg, .jpg and the like) is refused rather than
// given PNG bytes under it.
std::optional<std::string> CheckPngName(std::string_view option, std::string_view path);

// Each picture option needs a map to draw on: --contours the potential PNG,
// the others either.
std::optional<std::string> CheckPictureOptions(const CliPictureOptions& picture, bool potentialPng, bool fieldPng);
