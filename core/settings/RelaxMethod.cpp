// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings/RelaxMethod.h"

#include <cstdio>

// Builds a relaxation method's display name in stages: the factor's text, the standard name with
// that factor where one is taken, then the list's own text in parentheses.
std::string OmegaText(double omega) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4g", omega);
    return text;
}

std::string StandardNameWith(RelaxMethod method, double omega) {
    std::string name = StandardName(method);
    if (TakesOmega(method)) name += " \u03c9 = " + OmegaText(omega);
    return name;
}

std::string DisplayName(RelaxMethod method, double omega) {
    std::string name = StandardNameWith(method, omega);
    const std::string_view listed = ListText(method);
    // The string_view makes this compare characters, not pointers, so "Red-black SOR", listed
    // under its standard name, gets no parentheses.
    if (listed != StandardName(method)) name += " (" + std::string(listed) + ")";
    return name;
}
