// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's names (which also place its settings) and its icon, set once
// at start-up. No application display name is set: the X11 platform would
// append it to every window's caption ("Tools — tarn").
void SetProgramIdentity();
