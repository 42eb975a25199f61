// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class CChargeSystem;
class CSettingsDialog;
class QWidget;

// The Settings command's work on the record, apart from the window it repaints.

// Puts the record's values into the dialog's members, which the dialog shows
// when it opens.
void FillSettingsDialog(CSettingsDialog& dialog, const CChargeSystem& system);

// Writes the whole record from the members of a dialog that ended with OK,
// then generates new charges (also when nothing changed).
void ApplySettingsDialog(const CSettingsDialog& dialog, CChargeSystem& system);

// Fills and runs the dialog; on OK applies it and returns true. On Cancel,
// Escape or the close box the record is left exactly as it was.
bool RunSettingsDialog(CChargeSystem& system, QWidget* parent);
