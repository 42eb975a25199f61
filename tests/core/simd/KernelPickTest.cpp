// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/simd/CpuFeatures.h"
#include "core/simd/KernelChoice.h"
#include "core/simd/KernelPick.h"

// The one rule that picks a kernel build, its names, the override read from
// the environment, and the choice every family keeps.

namespace {

using simd::CpuFeatures;
using simd::Kernel;

// Tests how one of several builds of the same kernels is chosen, from the processor's features and
// an optional name in an environment variable. The tests follow that path in steps: the pure
// picking rule on made-up processors, the names, the detected features, the reading of the
// variables, and last KernelChoice, which joins them and can be switched afterwards. Because
// features are passed in as values, most cases give the same result on whatever machine runs them.
constexpr CpuFeatures kSse2Only{false, false};
constexpr CpuFeatures kAvx2Only{true, false};
constexpr CpuFeatures kAvx512{true, true};
constexpr CpuFeatures kAvx512WithoutAvx2{false, true};

// One row of the picking rule; an empty wanted means that no override was given.
struct PickCase {
    const char* name;
    CpuFeatures cpu;
    std::optional<Kernel> wanted;
    Kernel picked;
};

const PickCase kPickCases[] = {
    {"Sse2Only", kSse2Only, std::nullopt, Kernel::kBaseline},
    {"Avx2", kAvx2Only, std::nullopt, Kernel::kAvx2},
    {"Avx512", kAvx512, std::nullopt, Kernel::kAvx512},
    // The AVX-512 builds use AVX2 instructions too.
    {"Avx512WithoutAvx2", kAvx512WithoutAvx2, std::nullopt, Kernel::kBaseline},
    {"WantReference", kAvx512, Kernel::kReference, Kernel::kReference},
    {"WantBaseline", kAvx512, Kernel::kBaseline, Kernel::kBaseline},
    {"WantAvx2", kAvx512, Kernel::kAvx2, Kernel::kAvx2},
    {"WantAvx512", kAvx512, Kernel::kAvx512, Kernel::kAvx512},
    {"WantReferenceOnSse2", kSse2Only, Kernel::kReference, Kernel::kReference},
    // A build the processor cannot run falls back to the rule's own choice.
    {"WantAvx2OnSse2", kSse2Only, Kernel::kAvx2, Kernel::kBaseline},
    {"WantAvx512OnAvx2", kAvx2Only, Kernel::kAvx512, Kernel::kAvx2},
    {"WantAvx512WithoutAvx2", kAvx512WithoutAvx2, Kernel::kAvx512, Kernel::kBaseline},
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in messages; without
// it the struct would appear as raw bytes.
void PrintTo(const PickCase& c, std::ostream* os) { *os << c.name; }

class KernelPick : public testing::TestWithParam<PickCase> {};

TEST_P(KernelPick, PicksTheWantedBuildWhereItRunsElseTheWidest) {
    const PickCase& c = GetParam();
    EXPECT_EQ(simd::PickKernel(c.cpu, c.wanted), c.picked);
}

// The row names become part of the test names, so they must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cases, KernelPick, testing::ValuesIn(kPickCases),
                         [](const testing::TestParamInfo<PickCase>& info) { return std::string(info.param.name); });

TEST(KernelNames, EveryBuildHasOneNameAndNothingElseNamesOne) {
    const struct {
        Kernel kernel;
        const char* name;
    } names[] = {{Kernel::kReference, "reference"},
                 {Kernel::kBaseline, "baseline"},
                 {Kernel::kAvx2, "avx2"},
                 {Kernel::kAvx512, "avx512"}};
    for (const auto& n : names) {
        EXPECT_STREQ(simd::NameOf(n.kernel), n.name);
        EXPECT_EQ(simd::KernelNamed(n.name), n.kernel) << n.name;
    }
    // Matching is exact: case counts, surrounding blanks are not trimmed, and neither a prefix nor
    // the name of another instruction set is accepted.
    for (const char* other : {"avx1024", "Baseline", "AVX2", "", " avx2", "avx2 ", "avx", "sse2"})
        EXPECT_EQ(simd::KernelNamed(other), std::nullopt) << '"' << other << '"';
    EXPECT_STREQ(simd::KernelNames(), "reference, baseline, avx2, avx512");
}

// The features the processor reports to the operating system, where Linux
// lists them.
TEST(CpuFeatures, AgreeWithTheProcessorsFlags) {
    std::ifstream cpuinfo("/proc/cpuinfo");
    std::string line;
    // Stops at the first line that begins with "flags", so only the first processor listed is
    // read. Where the file is absent, or has no such line, line ends up empty and the test is
    // skipped.
    while (std::getline(cpuinfo, line) && line.rfind("flags", 0) != 0) {
    }
    if (line.empty()) GTEST_SKIP() << "no processor flags to compare with";
    std::istringstream words(line.substr(line.find(':') + 1));
    bool avx2 = false, avx512 = false;
    // Flags are compared as whole words, since a search within the line would also match longer
    // flags that contain the name.
    for (std::string flag; words >> flag;) {
        avx2 |= flag == "avx2";
        avx512 |= flag == "avx512f";
    }
    const CpuFeatures& cpu = simd::ThisProcessor();
    EXPECT_EQ(cpu.avx2, avx2);
    EXPECT_EQ(cpu.avx512, avx512);
}

// Sets environment variables for one test and puts back what was there.
class ScopedVariables {
public:
    ~ScopedVariables() {
        for (const auto& [name, old] : m_saved) {
            if (old)
                setenv(name.c_str(), old->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }
    void Set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        // The old value is copied before setenv runs, because that call may invalidate the pointer
        // from getenv. An unset variable is stored as nullopt, which keeps it apart from one set
        // to an empty string.
        m_saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        setenv(name, value, 1);
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

// These names belong to the tests alone, so an IONOSCAPE_KERNEL set for the whole run does not
// disturb the expectations.
constexpr const char* kFirst = "IONOSCAPE_TEST_KERNEL_FIRST";
constexpr const char* kSecond = "IONOSCAPE_TEST_KERNEL_SECOND";

TEST(KernelOverride, TheFirstVariableSetAndNotEmptyNamesTheBuild) {
    ScopedVariables env;
    // An empty value counts as not set, so the search moves on to the second variable.
    env.Set(kFirst, "");
    env.Set(kSecond, "avx2");
    simd::KernelOverride o = simd::ReadKernelOverride({kFirst, kSecond});
    EXPECT_STREQ(o.variable, kSecond);
    EXPECT_STREQ(o.value, "avx2");
    EXPECT_EQ(o.kernel, Kernel::kAvx2);

    // Both variables now hold a valid name, and the order of the list decides between them.
    env.Set(kFirst, "reference");
    o = simd::ReadKernelOverride({kFirst, kSecond});
    EXPECT_STREQ(o.variable, kFirst);
    EXPECT_EQ(o.kernel, Kernel::kReference);

    // A name that is no build is kept, for the message, with no kernel.
    env.Set(kFirst, "avx1024");
    o = simd::ReadKernelOverride({kFirst, kSecond});
    EXPECT_STREQ(o.variable, kFirst);
    EXPECT_STREQ(o.value, "avx1024");
    EXPECT_EQ(o.kernel, std::nullopt);
}

TEST(KernelOverride, NoneWhereNoVariableIsSet) {
    ScopedVariables env;
    env.Set(kFirst, "");
    const simd::KernelOverride o = simd::ReadKernelOverride({kFirst, "IONOSCAPE_TEST_KERNEL_NEVER_SET"});
    // A null variable is how a caller tells that nothing was asked for; an unknown name also has
    // no kernel, but keeps its variable.
    EXPECT_EQ(o.variable, nullptr);
    EXPECT_EQ(o.kernel, std::nullopt);
}

TEST(KernelChoice, PicksFromTheFeaturesAndTheOverride) {
    ScopedVariables env;
    env.Set(kFirst, "avx2");
    EXPECT_EQ(simd::KernelChoice({kFirst}, kAvx512).Active(), Kernel::kAvx2);
    // The same request for avx2 on a processor without it falls back to the widest build that
    // runs, here the baseline.
    EXPECT_EQ(simd::KernelChoice({kFirst}, kSse2Only).Active(), Kernel::kBaseline);
    EXPECT_EQ(simd::KernelChoice({kSecond}, kAvx512).Active(), Kernel::kAvx512);
    env.Set(kFirst, "avx1024");
    // An unknown name is passed over in the choice, which then follows the features alone.
    EXPECT_EQ(simd::KernelChoice({kFirst}, kAvx2Only).Active(), Kernel::kAvx2);
}

// The test seam: a build the processor runs is used until UsePicked; one it
// cannot run changes nothing.
TEST(KernelChoice, UseSwitchesToBuildsTheProcessorRuns) {
    simd::KernelChoice choice({"IONOSCAPE_TEST_KERNEL_NEVER_SET"}, kAvx2Only);
    ASSERT_EQ(choice.Picked(), Kernel::kAvx2);
    EXPECT_TRUE(choice.Use(Kernel::kReference));
    EXPECT_EQ(choice.Active(), Kernel::kReference);
    // A refused Use returns false and leaves the reference build active. Unlike the picking rule,
    // it does not fall back to the widest build.
    EXPECT_FALSE(choice.Use(Kernel::kAvx512));
    EXPECT_EQ(choice.Active(), Kernel::kReference);
    EXPECT_TRUE(choice.Use(Kernel::kBaseline));
    EXPECT_EQ(choice.Active(), Kernel::kBaseline);
    choice.UsePicked();
    EXPECT_EQ(choice.Active(), Kernel::kAvx2);
    // Picked still gives the original choice after the switches, which is what lets UsePicked
    // return to it.
    EXPECT_EQ(choice.Picked(), Kernel::kAvx2);
}

}  // namespace
