// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>

#include "core/io/IscFile.h"

namespace {

// Every arrangement the simulation can hold, from 0 up to just below 202 and
// including the smallest positive coordinates annealing can leave, opens again
// after saving.
TEST(IscRobustness, EveryPositionInTheRegionSurvivesSaveAndOpen) {
    // The fixed seed makes each run draw the same arrangements, so a failing round can be run
    // again.
    std::mt19937 random(12345);
    std::uniform_real_distribution<float> anywhere(0.0f, kRegionSize);
    const float edges[] = {0.0f, 1e-30f, 4.9e-7f, 5e-7f, 1e-6f, std::nextafter(kRegionSize, 0.0f)};
    float x[MAX_ELECTRONS], y[MAX_ELECTRONS];
    for (int round = 0; round < 200; ++round) {
        // The count grows by one each round and starts again at 1 after MAX_ELECTRONS, so it stays
        // within the arrays.
        const int n = 1 + round % MAX_ELECTRONS;
        for (int k = 0; k < n; ++k) {
            // The strides 7 and 5 differ so that an edge in x mostly meets an ordinary y. In round
            // 1, k = 7 gives x edges[8 % 6], which is 4.9e-7, and a random y.
            x[k] = (k % 7 == 0) ? edges[(round + k) % std::size(edges)] : anywhere(random);
            y[k] = (k % 5 == 0) ? edges[(round + 2 * k) % std::size(edges)] : anywhere(random);
        }
        IscPositions out;
        const IscResult r = ParseIsc(FormatIsc(x, y, n), out);
        ASSERT_TRUE(r.ok()) << r.message;
        ASSERT_EQ(out.count, n);
        for (int k = 0; k < n; ++k) {
            // From 128 up, neighbouring floats lie about 1.5e-5 apart, so there the tolerance
            // demands the very same float. Near 0 it allows a 0 that comes back as 0.000001.
            ASSERT_NEAR(out.x[k], x[k], 1e-5) << k;
            ASSERT_NEAR(out.y[k], y[k], 1e-5) << k;
        }
    }
}

// Damaged files: whatever the bytes, the reader either gives a sound
// configuration or refuses without touching what it was given.
TEST(IscRobustness, DamagedFilesGiveASoundResultOrNone) {
    std::mt19937 random(777);
    const std::string seedFile = "3 \r\n100.500000 2.250000\n1e2 +5\n 7 8 \n";
    // The \0 inside the literal is one of the choices; the - 1 below leaves out only the
    // terminator.
    const char alphabet[] = "0123456789 .\t\r\n-+eEnaif,x\0\xff";
    for (int round = 0; round < 20000; ++round) {
        std::string text = seedFile;
        const int edits = 1 + static_cast<int>(random() % 4);
        for (int e = 0; e < edits; ++e) {
            const std::size_t at = text.empty() ? 0 : random() % (text.size() + 1);
            const char c = alphabet[random() % (sizeof alphabet - 1)];
            switch (random() % 3) {
            case 0: text.insert(at, 1, c); break;
            case 1:
                if (at < text.size()) text.erase(at, 1);
                break;
            default:
                if (at < text.size()) text[at] = c;
                break;
            }
        }
        IscPositions out;
        // No file can give this count, so a reader that stores anything before refusing is
        // noticed.
        out.count = -5;
        const IscResult r = ParseIsc(text, out, "f.isc");
        if (!r.ok()) {
            ASSERT_EQ(r.status, IscStatus::Malformed);
            ASSERT_EQ(out.count, -5);
            ASSERT_GE(r.line, 1);
            ASSERT_EQ(r.message.find('\n'), std::string::npos);
            continue;
        }
        ASSERT_GE(out.count, 1);
        ASSERT_LE(out.count, MAX_ELECTRONS);
        for (int k = 0; k < out.count; ++k) {
            // Both ends are excluded, and a NaN fails these comparisons too.
            ASSERT_TRUE(out.x[k] > 0.0f && out.x[k] < kRegionSize) << text;
            ASSERT_TRUE(out.y[k] > 0.0f && out.y[k] < kRegionSize) << text;
        }
    }
}

}  // namespace
