// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <utility>

// Scales of the convergence and annealing charts: where a value goes on a
// logarithmic axis, and ranges that grow in steps a reader can follow.
namespace PlotScale {

// A logarithmic axis cannot show 0 or a negative value. Such values, and
// positive ones below it, are drawn at this floor, so a curve that reaches an
// exact 0 (a constant potential is solved exactly from the first step) stays
// visible as a line along the bottom instead of vanishing.
inline constexpr double kLogFloor = 1e-12;

// The height at which a value is drawn on a logarithmic axis: the value,
// raised to kLogFloor when it is smaller. A value that is not finite has no
// place on any axis (and would spoil its range), so it gives no point.
std::optional<double> OnLogAxis(double value);

// The smallest of 1, 2 and 5 times a power of ten that is at least value
// (value > 0). Axes grow by these stages, not at every step.
double NiceCeiling(double value);

// The whole decades that hold lo to hi (both positive): [10^floor(log10 lo),
// 10^ceil(log10 hi)], at least one decade wide.
std::pair<double, double> DecadeRange(double lo, double hi);

// A linear axis range that holds lo to hi, with ends on multiples of a tick
// step of 1, 2 or 5 times a power of ten and about five intervals; an empty
// range is widened around its value.
struct LinearRange {
    double min;
    double max;
    int tickCount;
};
LinearRange NiceLinearRange(double lo, double hi);

}  // namespace PlotScale
