// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "cli/PictureModule.h"

// Draws a picture through ionoscape-pictures.so, loaded on the first call
// from its place beside the program (IONOSCAPE_PICTURE_MODULE_DIR, relative
// to the program's folder, the same in the build and once installed). False
// with the problem when the module cannot be loaded or the picture not drawn.
bool WritePicture(const PictureRequest& request, std::string& png, std::string& problem);
