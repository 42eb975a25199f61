// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

class CChargeSystem;
struct CliOptions;

// The PNG pictures are drawn by a module of their own, ionoscape-pictures.so,
// which alone links Qt: ionoscape-cli loads it the first time a command
// writes a picture, so the commands that write none start without Qt.
// Program and module come from one build, so they share these types.
enum class PictureMap { Potential, Field, ExactPotential, Error, Residual };

struct PictureRequest {
    PictureMap map = PictureMap::Potential;
    const CChargeSystem* system = nullptr;
    const CliOptions* options = nullptr;
    int steps = 0;                   // for the caption
    const float* fine = nullptr;     // ExactPotential: the fine grid to draw
    const double* coarse = nullptr;  // Error, Residual: the 101 x 101 grid to draw
};

// The module's one entry point: the picture's PNG bytes in png, or false
// with the problem (a text to follow "cannot save: ").
extern "C" {
using WritePictureFunction = bool (*)(const PictureRequest* request, std::string* png, std::string* problem);
}
inline constexpr char kWritePictureSymbol[] = "IonoscapeWritePicture";
