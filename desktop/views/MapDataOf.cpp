// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/views/MapDataOf.h"

#include <vector>

#include "core/field/StopRules.h"
#include "core/model/ChargeSystem.h"

namespace {

// The error or residual grid of the published potential, or nothing where
// the error has no exact solution of the grid the potential was relaxed on
// (the relaxation solves one only for charges at rest).
bool LabGridOf(const CChargeSystem& system, MapPicture::Map map, std::vector<double>& grid) {
    grid.resize(kCoarseCells);
    if (map == MapPicture::Map::Residual) {
        ResidualGrid(system.m_coarseGrid, system.m_sourceGrid, grid.data());
        return true;
    }
    const ExactSolution* exact = system.m_exactSolutions.Last();
    if (!exact || !exact->IsFor(system.m_sourceGrid)) return false;
    ErrorGrid(system.m_coarseGrid, *exact, grid.data());
    return true;
}

}  // namespace

MapPicture::Data MapDataOf(const CChargeSystem& system, MapPicture::Map map) {
    std::vector<double> lab;
    const bool hasLab =
        (map == MapPicture::Map::Error || map == MapPicture::Map::Residual) && LabGridOf(system, map, lab);
    return MapPicture::DataOf(map, {.fine = system.m_fineGrid,
                                    .field = system.m_fieldGrid,
                                    .x = system.m_x,
                                    .y = system.m_y,
                                    .count = system.GetElectronCount(),
                                    .coarse = hasLab ? lab.data() : nullptr});
}
