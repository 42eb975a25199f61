#include "cli/ConvergenceLog.h"

#include "cli/CliNumber.h"

void ConvergenceLog::Record(int step, float meanChange, const float* publishedCoarse) {
    m_csv += std::to_string(step);
    m_csv += ',';
    m_csv += CliNumber(meanChange);
    if (m_exact != nullptr) {
        const PotentialError error = m_exact->ErrorOf(publishedCoarse);
        m_csv += ',';
        m_csv += CliNumber(error.largest);
        m_csv += ',';
        m_csv += CliNumber(error.mean);
    }
    m_csv += '\n';
}
