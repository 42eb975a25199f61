// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/MapData.h"

class CChargeSystem;

// What a window's map is drawn from, copied from the simulation now.
MapPicture::Data MapDataOf(const CChargeSystem& system, MapPicture::Map map);
