// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// MT19937, word for word the sequence of std::mt19937 (the standard fixes it:
// the same seed gives the same numbers on every machine and library). Written
// out so that the next run of words can be produced in one pass over the state,
// which the compiler can vectorise; the standard engine regenerates and tempers
// one word per call.
class CMersenneTwister {
public:
    static constexpr std::uint32_t kDefaultSeed = 5489u;

    explicit CMersenneTwister(std::uint32_t seed = kDefaultSeed) { Seed(seed); }

    void Seed(std::uint32_t seed) {
        m_state[0] = seed;
        for (int i = 1; i < kStateSize; ++i) {
            const std::uint32_t previous = m_state[i - 1];
            m_state[i] = 1812433253u * (previous ^ (previous >> 30)) + static_cast<std::uint32_t>(i);
        }
        m_next = kStateSize;
    }

    std::uint32_t operator()() {
        if (m_next >= kStateSize) {
            Twist();
        }
        return Temper(m_state[m_next++]);
    }

    // Hands the next n words, in order, to sink(word): the same words n calls
    // of operator() would give.
    template <typename Sink>
    void Generate(int n, Sink&& sink) {
        while (n > 0) {
            if (m_next >= kStateSize) {
                Twist();
            }
            const int run = kStateSize - m_next < n ? kStateSize - m_next : n;
            const std::uint32_t* words = m_state + m_next;
            for (int j = 0; j < run; ++j) {
                sink(Temper(words[j]));
            }
            m_next += run;
            n -= run;
        }
    }

private:
    static constexpr int kStateSize = 624;
    static constexpr int kShift = 397;

    static std::uint32_t Combine(std::uint32_t word, std::uint32_t nextWord, std::uint32_t farWord) {
        const std::uint32_t y = (word & 0x80000000u) | (nextWord & 0x7fffffffu);
        return farWord ^ (y >> 1) ^ ((0u - (y & 1u)) & 0x9908b0dfu);
    }

    static std::uint32_t Temper(std::uint32_t y) {
        y ^= y >> 11;
        y ^= (y << 7) & 0x9d2c5680u;
        y ^= (y << 15) & 0xefc60000u;
        y ^= y >> 18;
        return y;
    }

    // The whole state at once, in three runs so that no index wraps inside a loop.
    void Twist() {
        for (int i = 0; i < kStateSize - kShift; ++i) {
            m_state[i] = Combine(m_state[i], m_state[i + 1], m_state[i + kShift]);
        }
        for (int i = kStateSize - kShift; i < kStateSize - 1; ++i) {
            m_state[i] = Combine(m_state[i], m_state[i + 1], m_state[i + kShift - kStateSize]);
        }
        m_state[kStateSize - 1] = Combine(m_state[kStateSize - 1], m_state[0], m_state[kShift - 1]);
        m_next = 0;
    }

    std::uint32_t m_state[kStateSize];
    int m_next = kStateSize;
};
