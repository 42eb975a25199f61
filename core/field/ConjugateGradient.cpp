// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/field/ConjugateGradient.h"

#include <algorithm>

#include "core/field/Grid.h"
#include "core/field/Multigrid.h"

namespace {

// Solves for the grid's potential by conjugate gradient, with or without a multigrid
// preconditioner. The constructor marks the free cells and derives the first residual and search
// direction; each Step then moves the potential along that direction, updates the residual and
// builds the next direction. The vectors and m_rz carry over between calls, so m_rz must match the
// current m_r and m_z.
constexpr int kSide = kCoarseSide;
constexpr auto kCells = static_cast<std::size_t>(kCoarseCells);

}  // namespace

ConjugateGradient::ConjugateGradient(const float* source, Multigrid* preconditioner)
    : m_preconditioner(preconditioner),
      m_free(kCells, 0),
      m_x(kCells),
      m_r(kCells, 0.0),
      m_z(kCells, 0.0),
      m_p(kCells, 0.0),
      m_q(kCells, 0.0) {
    // The whole grid is copied first because the residual below reads neighbours on all four
    // sides.
    for (std::size_t p = 0; p < kCells; ++p) m_x[p] = source[p];
    for (int i = 1; i < kSide - 1; ++i) {
        for (int j = 1; j < kSide - 1; ++j) {
            const int p = i * kSide + j;
            // Held cells are recognised by exactly 1.0f; like the edges, which the loops skip,
            // they keep a free flag and a residual of 0.
            if (source[p] == 1.0f) continue;
            m_free[static_cast<std::size_t>(p)] = 1;
            // r = b - A x: the neighbours' sum less four times the cell.
            m_r[static_cast<std::size_t>(p)] =
                m_x[static_cast<std::size_t>(p - kSide)] + m_x[static_cast<std::size_t>(p + kSide)] +
                m_x[static_cast<std::size_t>(p - 1)] + m_x[static_cast<std::size_t>(p + 1)] -
                4.0 * m_x[static_cast<std::size_t>(p)];
        }
    }
    Precondition();
    m_p = m_z;
    m_rz = Dot(m_r, m_z);
}

ConjugateGradient::~ConjugateGradient() = default;

void ConjugateGradient::Precondition() {
    if (m_preconditioner == nullptr) {
        m_z = m_r;
        return;
    }
    // Cleared so that the previous iteration's z does not enter the V-cycle as its starting
    // values.
    std::fill(m_z.begin(), m_z.end(), 0.0);
    m_preconditioner->VCycle(m_z.data(), m_r.data());
}

double ConjugateGradient::Dot(const std::vector<double>& a, const std::vector<double>& b) const {
    double sum = 0.0;
    for (std::size_t p = 0; p < kCells; ++p) sum += a[p] * b[p];
    return sum;
}

void ConjugateGradient::Step() {
    // A zero here would also be the divisor of beta below.
    if (m_rz == 0.0) return;
    // q = A p; p is 0 outside the free cells, so the fixed neighbours drop out.
    for (int i = 1; i < kSide - 1; ++i) {
        for (int j = 1; j < kSide - 1; ++j) {
            const auto p = static_cast<std::size_t>(i * kSide + j);
            m_q[p] = m_free[p] != 0 ? 4.0 * m_p[p] - m_p[p - kSide] - m_p[p + kSide] - m_p[p - 1] - m_p[p + 1] : 0.0;
        }
    }
    const double pq = Dot(m_p, m_q);
    // Stops on a zero, negative or NaN curvature before the potential, residual or direction has
    // changed.
    if (!(pq > 0.0)) return;
    const double alpha = m_rz / pq;
    for (std::size_t p = 0; p < kCells; ++p) {
        if (m_free[p] == 0) continue;
        m_x[p] += alpha * m_p[p];
        m_r[p] -= alpha * m_q[p];
    }
    Precondition();
    const double rz = Dot(m_r, m_z);
    // Beta needs the old product, so m_rz is replaced only afterwards.
    const double beta = rz / m_rz;
    m_rz = rz;
    for (std::size_t p = 0; p < kCells; ++p) m_p[p] = m_free[p] != 0 ? m_z[p] + beta * m_p[p] : 0.0;
}
