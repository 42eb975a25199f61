// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The relaxation methods: the text the Settings dialog lists, the name the
// literature gives each, and the sweep order each runs. The settings record
// keeps the method as its list index: the three single-precision sweeps the
// program has always had (0, 1, 2), then the method lab's (3 and up), which
// the simulation's own sweeps do not run.

// The sweep order of a relaxation.
struct SweepMode {
    bool gaussSeidel = false;
    bool overRelax = false;
    friend constexpr bool operator==(const SweepMode&, const SweepMode&) = default;
};

enum class RelaxMethod : int {
    DirectSor = 0,
    Normal = 1,
    Directional = 2,
    RedBlack = 3,
    ConjugateGradient = 4,
    MultigridCg = 5,
    Multigrid = 6,
};
inline constexpr int kRelaxMethodCount = 7;
// The first methods of the list, swept in float by the simulation itself.
inline constexpr int kSweptMethodCount = 3;

// The weight of successive over-relaxation: V' = 1.3 * mean + (1 - 1.3) * V.
// Method 2 at this factor is the sweep the program has always run.
inline constexpr float kOverRelaxationFactor = 1.3f;

struct RelaxMethodTerms {
    RelaxMethod method;
    const char* listText;      // as the Settings dialog's list and the Method menu show it
    const char* standardName;  // what the method is called in the literature
    bool takesOmega;           // named with its over-relaxation factor
    SweepMode sweep;           // the simulation's sweep order; the first three only
};

// In list order. "Direct+SOR" is the name the program has always listed for
// the plain sweep, whatever it suggests; the lab's methods are listed by their
// standard names.
inline constexpr RelaxMethodTerms kRelaxMethods[kRelaxMethodCount] = {
    {RelaxMethod::DirectSor, "Direct+SOR", "Jacobi", false, {false, false}},
    {RelaxMethod::Normal, "Normal", "Gauss-Seidel", false, {true, false}},
    {RelaxMethod::Directional, "Directional", "SOR", true, {true, true}},
    {RelaxMethod::RedBlack, "Red-black SOR", "Red-black SOR", true, {}},
    {RelaxMethod::ConjugateGradient, "Conjugate gradient", "Conjugate gradient", false, {}},
    {RelaxMethod::MultigridCg, "Multigrid-preconditioned CG", "Multigrid-preconditioned CG", false, {}},
    {RelaxMethod::Multigrid, "Multigrid V(2,2)", "Multigrid V(2,2)", false, {}},
};

constexpr const RelaxMethodTerms& TermsOf(RelaxMethod method) { return kRelaxMethods[static_cast<int>(method)]; }
constexpr int ListIndexOf(RelaxMethod method) { return static_cast<int>(method); }
constexpr const char* ListText(RelaxMethod method) { return TermsOf(method).listText; }
constexpr const char* StandardName(RelaxMethod method) { return TermsOf(method).standardName; }
constexpr SweepMode SweepOf(RelaxMethod method) { return TermsOf(method).sweep; }
constexpr bool TakesOmega(RelaxMethod method) { return TermsOf(method).takesOmega; }
// One of the first three, which the simulation sweeps itself.
constexpr bool IsSweptMethod(RelaxMethod method) { return ListIndexOf(method) < kSweptMethodCount; }

// The factor as a name shows it: "1.3", "1.939", "1" (at most four digits).
std::string OmegaText(double omega);

// The standard name, with the factor where the method takes one:
// "Jacobi", "SOR ω = 1.3", "Multigrid V(2,2)".
std::string StandardNameWith(RelaxMethod method, double omega);

// The name every place that tells which method ran shows: the standard name
// and, where the list has its own text for the method, that text in
// parentheses: "Jacobi (Direct+SOR)", "SOR ω = 1.3 (Directional)",
// "Conjugate gradient". UTF-8.
std::string DisplayName(RelaxMethod method, double omega);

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
// outside the list or of a method the simulation does not sweep, which leaves
// the mode as it was.
constexpr bool SweepModeForMethod(int index, SweepMode& mode) {
    const std::optional<RelaxMethod> method = RelaxMethodAt(index);
    if (!method || !IsSweptMethod(*method)) return false;
    mode = SweepOf(*method);
    return true;
}

// The reverse rule: the method a sweep order belongs to. Over-relaxation
// names Directional whatever the order, since only Directional over-relaxes.
constexpr RelaxMethod MethodOfSweep(SweepMode mode) {
    if (mode.overRelax) return RelaxMethod::Directional;
    return mode.gaussSeidel ? RelaxMethod::Normal : RelaxMethod::DirectSor;
}
