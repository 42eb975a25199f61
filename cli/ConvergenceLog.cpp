// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ConvergenceLog.h"

#include "core/io/GridCsv.h"

// Appends one CSV line per call to a text that grows in memory; the two error columns are written
// only when the log was built with an exact solution.
void ConvergenceLog::Record(int step, float meanChange, const float* publishedCoarse) {
    m_csv += std::to_string(step);
    m_csv += ',';
    m_csv += NineDigits(meanChange);
    if (m_exact != nullptr) {
        const PotentialError error = m_exact->ErrorOf(publishedCoarse);
        m_csv += ',';
        m_csv += NineDigits(error.largest);
        m_csv += ',';
        m_csv += NineDigits(error.mean);
    }
    m_csv += '\n';
}
