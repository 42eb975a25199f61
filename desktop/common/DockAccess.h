// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Qt tells a screen reader a dock's title and nothing else. Once installed,
// every dock also gives its accessible description (and its accessible name,
// where set, in place of the title), so a dock can say what it shows.
void InstallDockAccess();
