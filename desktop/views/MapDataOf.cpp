// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/views/MapDataOf.h"

#include "core/model/ChargeSystem.h"

MapPicture::Data MapDataOf(const CChargeSystem& system, MapPicture::Map map) {
    return MapPicture::DataOf(map, {.fine = system.m_fineGrid,
                                    .field = system.m_fieldGrid,
                                    .x = system.m_x,
                                    .y = system.m_y,
                                    .count = system.GetElectronCount()});
}
