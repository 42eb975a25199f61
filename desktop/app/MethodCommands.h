// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class CChargeApp;

// The Method submenu of Simulation: the relaxation method and its factor.
// The charges stay; the next Calculate Potential relaxes them afresh with the
// choice, so the plot keeps the earlier runs of the same charges beside it.

// Simulation > Method > (a method): `method` is its index in the list.
void ChooseMethod(CChargeApp& app, int method);

// Simulation > Method > Over-Relaxation Factor...: asks for the factor; a
// relaxation by a method that takes it starts again at the new one.
void AskOverRelaxationFactor(CChargeApp& app);

// The items of the submenu check the method the settings hold, whichever
// command changed it (the submenu, Settings, File New, Open).
void UpdateMethodChecks(CChargeApp& app);
