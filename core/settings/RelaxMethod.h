// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

// The relaxation methods: the text the Settings dialog lists, the name the
// literature gives each, and the sweep order each runs. The settings record
// keeps the method as its list index (0, 1, 2).

// The sweep order of a relaxation.
struct SweepMode {
    bool gaussSeidel = false;
    bool overRelax = false;
    friend constexpr bool operator==(const SweepMode&, const SweepMode&) = default;
};

enum class RelaxMethod : int { DirectSor = 0, Normal = 1, Directional = 2 };
inline constexpr int kRelaxMethodCount = 3;

// The weight of successive over-relaxation: V' = 1.3 * mean + (1 - 1.3) * V.
inline constexpr float kOverRelaxationFactor = 1.3f;

struct RelaxMethodTerms {
    RelaxMethod method;
    const char* listText;      // as the Settings dialog, captions and the plot show it
    const char* standardName;  // what the method is called in the literature
    SweepMode sweep;
};

// In list order. "Direct+SOR" is the name the program has always shown for
// the plain sweep, whatever it suggests.
inline constexpr RelaxMethodTerms kRelaxMethods[kRelaxMethodCount] = {
    {RelaxMethod::DirectSor, "Direct+SOR", "Jacobi", {false, false}},
    {RelaxMethod::Normal, "Normal", "Gauss-Seidel", {true, false}},
    {RelaxMethod::Directional, "Directional", "successive over-relaxation (factor 1.3)", {true, true}},
};

constexpr const RelaxMethodTerms& TermsOf(RelaxMethod method) { return kRelaxMethods[static_cast<int>(method)]; }
constexpr int ListIndexOf(RelaxMethod method) { return static_cast<int>(method); }
constexpr const char* ListText(RelaxMethod method) { return TermsOf(method).listText; }
constexpr const char* StandardName(RelaxMethod method) { return TermsOf(method).standardName; }
constexpr SweepMode SweepOf(RelaxMethod method) { return TermsOf(method).sweep; }

// The method a settings index names; none for an index outside the list.
constexpr std::optional<RelaxMethod> RelaxMethodAt(int index) {
    if (index < 0 || index >= kRelaxMethodCount) return std::nullopt;
    return kRelaxMethods[index].method;
}

// The method whose list text this is; none for any other text.
constexpr std::optional<RelaxMethod> RelaxMethodListedAs(std::string_view text) {
    for (const RelaxMethodTerms& terms : kRelaxMethods)
        if (text == terms.listText) return terms.method;
    return std::nullopt;
}

// The sweep order of the method at a settings index. False for an index
// outside the list, which leaves the mode as it was.
constexpr bool SweepModeForMethod(int index, SweepMode& mode) {
    const std::optional<RelaxMethod> method = RelaxMethodAt(index);
    if (method) mode = SweepOf(*method);
    return method.has_value();
}

// The reverse rule: the method a sweep order belongs to. Over-relaxation
// names Directional whatever the order, since only Directional over-relaxes.
constexpr RelaxMethod MethodOfSweep(SweepMode mode) {
    if (mode.overRelax) return RelaxMethod::Directional;
    return mode.gaussSeidel ? RelaxMethod::Normal : RelaxMethod::DirectSor;
}
