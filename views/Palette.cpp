/*
 * Gives level 0 for any value and no colour for any request.
 */
#include "views/Palette.h"
int ValueToLevel(float) { return 0; }
std::optional<Rgb> PaletteColor(int, int) { return std::nullopt; }
void ColorizeFineGrid(const float*, int, std::uint32_t*) {}
