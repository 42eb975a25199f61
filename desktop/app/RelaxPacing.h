// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How many relaxation steps each frame of an animated relaxation shows. The
// first frames show one step each, so a student sees the potential spread
// out from the charges; then the count grows smoothly, by a fixed factor per
// frame, so that even a relaxation of thousands of steps ends its animation
// within a few seconds. Every frame still shows the potential of a real step.
class CRelaxPacing {
public:
    static constexpr int kOneByOneFrames = 20;  // a third of a second at 60 frames a second
    static constexpr double kGrowthPerFrame = 1.07;

    // A new relaxation starts at one step a frame.
    void Restart() {
        m_nFrame = 0;
        m_fSteps = 1.0;
    }

    // The steps of the next frame.
    int NextFrameSteps() {
        if (m_nFrame++ >= kOneByOneFrames && m_fSteps < kMaxSteps) m_fSteps *= kGrowthPerFrame;
        return static_cast<int>(m_fSteps);
    }

private:
    static constexpr double kMaxSteps = 1.0e6;  // the frame's time budget bounds it long before

    int m_nFrame = 0;
    double m_fSteps = 1.0;
};
