// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "core/field/ExactSolution.h"

// The table of relax --convergence-csv: one line per relaxation step and no
// header line (the grid tables have none either), the columns
//   step, mean change[, largest error, mean error]
// the step counted from 1, the mean change the one the stopping test compares
// with the tolerance, and the errors (only when an exact solution is given)
// those of the potential that step published, over the 99 x 99 interior.
class ConvergenceLog {
public:
    explicit ConvergenceLog(const ExactSolution* exact) : m_exact(exact) {}

    void Record(int step, float meanChange, const float* publishedCoarse);
    const std::string& Csv() const { return m_csv; }

private:
    const ExactSolution* m_exact;
    std::string m_csv;
};
