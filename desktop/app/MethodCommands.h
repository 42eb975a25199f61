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

// Simulation > Speed > (a speed): 0 one step a frame, 1 paced, 2 as fast as
// possible.
void ChooseSpeed(CChargeApp& app, int speed);

// The items of the submenus check the method and the speed the settings
// hold, whichever command changed them (the submenus, Settings, File New, Open).
void UpdateMethodChecks(CChargeApp& app);
