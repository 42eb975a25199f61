/*
 * Returns 0 for any input, without reading positions or walls.
 */
#include "model/Energy.h"
float ComputeEnergyReference(const float*, const float*, int, const WallCharges&) { return 0.0f; }
