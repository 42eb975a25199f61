// SPDX-License-Identifier: GPL-3.0-or-later
// The names the program gives its relaxation methods, palettes and run
// outcomes, and the rules between a method and its sweep order.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/settings/Palettes.h"
#include "core/settings/RelaxMethod.h"
#include "core/settings/RunOutcome.h"
#include "core/settings/SettingsRanges.h"

namespace {

// Holds the fixed vocabulary of the program to literal tables: relaxation methods, palettes and
// run outcomes. For methods, the list index, the two texts and the sweep flags are checked in both
// directions, from index to sweep and from sweep back to method. Palettes and methods are looked
// up by index, so the tests also cover indices just outside each list.
struct MethodCase {
    int index;
    const char* listText;
    const char* standardName;
    SweepMode sweep;
};

// Rows stand in index order, and the two sweep flags are Gauss-Seidel first, then over-relaxation.
const MethodCase kMethodCases[] = {
    {0, "Direct+SOR", "Jacobi", {false, false}},
    {1, "Normal", "Gauss-Seidel", {true, false}},
    {2, "Directional", "successive over-relaxation (factor 1.3)", {true, true}},
};

TEST(RelaxMethod, EachIndexNamesItsMethodAndSweep) {
    // A method added to the program without a row here fails at once, instead of going unchecked.
    ASSERT_EQ(SettingsRanges::kMethodCount, int(std::size(kMethodCases)));
    for (const MethodCase& c : kMethodCases) {
        const std::optional<RelaxMethod> method = RelaxMethodAt(c.index);
        ASSERT_TRUE(method.has_value()) << c.index;
        EXPECT_EQ(ListIndexOf(*method), c.index);
        EXPECT_STREQ(ListText(*method), c.listText);
        EXPECT_STREQ(StandardName(*method), c.standardName);
        EXPECT_EQ(SweepOf(*method), c.sweep) << c.listText;
        // Both flags start as the opposite of what is expected, so SweepModeForMethod must write
        // each of them to pass.
        SweepMode mode{!c.sweep.gaussSeidel, !c.sweep.overRelax};
        EXPECT_TRUE(SweepModeForMethod(c.index, mode));
        EXPECT_EQ(mode, c.sweep) << c.listText;
    }
}

TEST(RelaxMethod, TheStandardNameOfOverRelaxationCarriesItsFactor) {
    EXPECT_EQ(kOverRelaxationFactor, 1.3f);
    EXPECT_NE(std::string(StandardName(RelaxMethod::Directional)).find("1.3"), std::string::npos);
}

TEST(RelaxMethod, AnIndexOutsideTheListIsNoMethodAndKeepsTheSweep) {
    // The valid indices are 0 to 2, so -1 and 3 are the nearest ones outside.
    for (int index : {-1, 3, 1000}) {
        EXPECT_FALSE(RelaxMethodAt(index).has_value()) << index;
        // The last starting sweep, over-relaxation without Gauss-Seidel, belongs to no method in
        // the table; it too must come through a failed lookup unchanged.
        for (const SweepMode before : {SweepMode{false, false}, SweepMode{true, true}, SweepMode{false, true}}) {
            SweepMode mode = before;
            EXPECT_FALSE(SweepModeForMethod(index, mode));
            EXPECT_EQ(mode, before) << index;
        }
    }
}

// The reverse rule gives back the method of every method's sweep, and names
// any over-relaxing sweep Directional.
TEST(RelaxMethod, TheSweepNamesItsMethod) {
    for (const MethodCase& c : kMethodCases) EXPECT_EQ(ListIndexOf(MethodOfSweep(c.sweep)), c.index) << c.listText;
    // This sweep has no row of its own, so the mapping is not one to one: turning the result back
    // into a sweep would give both flags set.
    EXPECT_EQ(MethodOfSweep({false, true}), RelaxMethod::Directional);
}

// The Palette menu's items are the names with a mnemonic, in index order.
TEST(Palettes, MenuTextIsTheNameWithAMnemonic) {
    const char* const names[] = {"Gray Scale", "Gray Scale Inverse", "Radioactive", "Spectrum", "Earth", "Viridis",
                                 "Cividis"};
    // Must stop the test on a mismatch, because the loop below indexes names up to kPaletteCount.
    ASSERT_EQ(kPaletteCount, int(std::size(names)));
    for (int p = 0; p < kPaletteCount; ++p) {
        EXPECT_EQ(int(kPalettes[p].index), p);
        EXPECT_STREQ(PaletteName(p), names[p]);
        std::string menu = PaletteMenuText(p);
        const std::size_t mark = menu.find('&');
        // Erasing at npos would throw, so the test has to end here when the mark is absent.
        ASSERT_NE(mark, std::string::npos) << names[p];
        EXPECT_EQ(menu.find('&', mark + 1), std::string::npos) << names[p];
        menu.erase(mark, 1);
        EXPECT_EQ(menu, names[p]);
    }
    // An index outside the list gives an empty text, not a null pointer.
    EXPECT_STREQ(PaletteMenuText(-1), "");
    EXPECT_STREQ(PaletteMenuText(kPaletteCount), "");
}

TEST(RunOutcome, EachOutcomeHasItsWord) {
    struct Case {
        RunOutcome outcome;
        const char* text;
        bool finished;
    };
    const Case cases[] = {
        {RunOutcome::Settled, "settled", true}, {RunOutcome::Converged, "converged", true},
        {RunOutcome::Done, "done", true},       {RunOutcome::Stopped, "stopped", false},
        {RunOutcome::Refused, "refused", true},
    };
    // Only Stopped counts as not finished by itself; a refused run does count as finished.
    for (const Case& c : cases) {
        EXPECT_STREQ(OutcomeText(c.outcome), c.text);
        EXPECT_EQ(FinishedByItself(c.outcome), c.finished) << c.text;
    }
}

}  // namespace
