// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <vector>

class Multigrid;

// The conjugate gradient method for the grid problem of the relaxation.
//
// With the edges and the held cells moved to the right-hand side, the free
// cells' equations 4 V - (sum of the free neighbours) = (sum of the fixed
// ones) form a symmetric positive definite system A V = b. Conjugate gradient
// minimises the energy (V - V*)^T A (V - V*) of the error over a space that
// grows by one search direction per iteration, each direction A-orthogonal
// to all before, so unlike a sweep it takes the best step along every
// direction at once; its error falls by a factor of about
// (sqrt(k) - 1) / (sqrt(k) + 1) an iteration, k being A's condition number
// (about 4000 here, so about 0.97). Preconditioned by one multigrid V-cycle
// (a good approximate inverse of A, symmetric and positive definite),
// k falls to a small constant and a handful of iterations suffice. An
// iteration is one product with A (a sweep's work), one preconditioning, two
// dot products and three vector updates. The vectors are 101 x 101 double
// grids, zero outside the free cells; the iterate is the whole potential.
class ConjugateGradient {
public:
    // Starts from the source grid (every free cell 0). With a multigrid, each
    // residual is preconditioned by one V-cycle of it; the multigrid must
    // outlive this object.
    ConjugateGradient(const float* source, Multigrid* preconditioner);
    ~ConjugateGradient();
    ConjugateGradient(const ConjugateGradient&) = delete;
    ConjugateGradient& operator=(const ConjugateGradient&) = delete;

    // One iteration. Once the residual is exactly 0 further calls change
    // nothing.
    void Step();

    // The potential of every cell of the 101 x 101 grid.
    const double* Potential() const { return m_x.data(); }

private:
    void Precondition();
    double Dot(const std::vector<double>& a, const std::vector<double>& b) const;

    Multigrid* m_preconditioner;
    std::vector<char> m_free;
    std::vector<double> m_x, m_r, m_z, m_p, m_q;
    double m_rz = 0.0;  // r . z of the current residual
};
