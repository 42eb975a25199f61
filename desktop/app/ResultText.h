// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

class CChargeSystem;
struct WallCharges;

// The lines the status bar keeps after a run until the next command, and the
// short number forms they use.

// 0.00049 as "4.9e-4", 0.5 as "0.5": two significant digits, the exponent
// without padding.
QString ShortNumber(double value);

// finishupSweeps: the plain sweeps run after the converged step (0: none).
QString RelaxationResult(int steps, int finishupSweeps, double meanChange, double tolerance,
                         std::optional<double> largestError);
// energy: that of the arrangement on screen.
QString AnnealingResult(int steps, double energy, double bestEnergy);
QString PolishResultText(double before, double after, int iterations);
// A polish stopped on the way: the iterations shown of those it had.
QString PolishStoppedText(double before, double after, int iterations, int planned);

// How the energy of these positions, in double, stands to the best known for
// their walls and count: "the best known", "0.0123457 above the best known",
// "1.5e-05 below the best known"; empty where the table has no entry.
QString BestKnownPhrase(const float* x, const float* y, int n, const WallCharges& walls);
// A result line with that phrase for the positions shown after it.
QString WithBestKnown(const QString& line, const CChargeSystem& system);
// Restore Minimum's prompt: how far the kept minimum is from the best known;
// empty where the table has no entry.
QString KeptMinimumPrompt(const CChargeSystem& system);
