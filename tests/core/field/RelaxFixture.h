// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "core/model/ChargeSystem.h"

// A system with electrons placed by hand and the settings the relaxation
// reads; the grids are left to be built by the first step.
struct RelaxFixture {
    std::unique_ptr<CChargeSystem> system = std::make_unique<CChargeSystem>(7u);

    RelaxFixture() {
        CChargeSettings& s = *system->m_pSettings;
        s.SetWallCharges(10.0f, 10.0f, 10.0f, 10.0f);
        s.SetRelaxation(1, 0, 1.0e-9f);
        Place({});
    }

    void Place(std::initializer_list<std::pair<float, float>> electrons) {
        int n = 0;
        for (const auto& [x, y] : electrons) {
            system->m_x[n] = x;
            system->m_y[n] = y;
            ++n;
        }
        system->m_pSettings->m_nElectrons = n;
        system->m_bGridsBuilt = 0;
        system->m_bRelaxDone = 0;
    }

    static int Cell(int i, int j) { return i * kCoarseSide + j; }
    float Published(int i, int j) const { return system->m_coarseGrid[Cell(i, j)]; }

    // Working grids set by hand: everything 0, nothing held (the source grid
    // 0 too), grids built so the next step sweeps them as they are in the
    // given mode.
    void ZeroGrids(int gaussSeidel, int overRelax) {
        for (int p = 0; p < kCoarseCells; ++p) {
            system->m_sourceGrid[p] = 0.0f;
            system->m_coarseGrid[p] = 0.0f;
            system->m_relaxGridA[p] = 0.0f;
            system->m_relaxGridB[p] = 0.0f;
        }
        system->m_bGaussSeidel = gaussSeidel;
        system->m_bOverRelax = overRelax;
        system->m_bGridsBuilt = 1;
    }
};
