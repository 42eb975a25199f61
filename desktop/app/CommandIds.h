// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Command identifiers of the menus and the accelerator table. The framework's
// standard commands keep their customary values; the program's own follow.
enum Command : int {
    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_CLOSE = 57602,
    ID_FILE_MRU_FILE1 = 57616,
    ID_FILE_MRU_FILE2 = 57617,
    ID_FILE_MRU_FILE3 = 57618,
    ID_FILE_MRU_FILE4 = 57619,
    ID_EDIT_COPY = 57634,
    ID_EDIT_CUT = 57635,
    ID_EDIT_PASTE = 57637,
    ID_EDIT_UNDO = 57643,
    ID_EDIT_REDO = 57644,
    ID_APP_ABOUT = 57664,
    ID_APP_EXIT = 57665,
    ID_NEXT_PANE = 57680,
    ID_PREV_PANE = 57681,
    ID_VIEW_STATUS_BAR = 59393,

    ID_SIMULATION_SETTINGS = 32771,
    ID_SIMULATION_RESTOREMINIMUM = 32773,
    ID_SIMULATION_BREAK = 32775,
    ID_SIMULATION_ANNEAL = 32776,
    ID_SIMULATION_POTENTIAL = 32777,
    ID_SIMULATION_FIELD = 32778,
    ID_SIMULATION_STOP = 32780,
    ID_SHORTCUT_CTRLDEL1 = 32781,
    ID_SHORTCUT_CTRLDEL2 = 32782,
    ID_NOTEBOOK_SHOW = 32783,
    ID_NOTEBOOK_CLEAR = 32784,
    ID_NOTEBOOK_COPYASCII = 32785,
    ID_PALETTE_GRAYSCALE = 32786,
    ID_SIMULATION_GENERATE = 32787,
    ID_FILE_SAVECHARGES = 32794,
    ID_FILE_OPENCHARGES = 32795,
    ID_PALETTE_GRAYSCALEINVERSE = 32796,
    ID_PALETTE_RADIOACTIVE = 32797,
    ID_PALETTE_SPECTRUM = 32798,
    ID_PALETTE_EARTH = 32799,

    // The instruments on the maps, the exports and the measures of how good
    // a result is.
    ID_VIEW_ZOOM100 = 32800,
    ID_VIEW_ZOOM200 = 32801,
    ID_VIEW_ZOOM300 = 32802,
    ID_VIEW_ZOOM400 = 32803,
    ID_VIEW_ZOOMFIT = 32804,
    ID_VIEW_ZOOMIN = 32805,
    ID_VIEW_ZOOMOUT = 32806,
    ID_VIEW_LEGEND = 32807,
    ID_VIEW_EQUIPOTENTIALS = 32808,
    ID_VIEW_SPACING005 = 32809,
    ID_VIEW_SPACING010 = 32810,
    ID_VIEW_SPACING020 = 32811,
    ID_VIEW_SPACING025 = 32812,
    ID_VIEW_FIELDARROWS = 32813,
    ID_VIEW_CONVERGENCE = 32814,
    ID_FILE_EXPORTPICTURE = 32815,
    ID_FILE_EXPORTDATA = 32816,
    ID_PALETTE_VIRIDIS = 32817,
    ID_PALETTE_CIVIDIS = 32818,
    ID_SIMULATION_POLISH = 32819,

    // The method lab: the relaxation methods in list order, their factor.
    ID_METHOD_FIRST = 32820,  // method 0; method k is ID_METHOD_FIRST + k
    ID_METHOD_LAST = 32826,
    ID_METHOD_OMEGA = 32827,
    ID_SIMULATION_STEP = 32828,
    ID_SPEED_ONESTEP = 32829,  // speed k is ID_SPEED_ONESTEP + k
    ID_SPEED_PACED = 32830,
    ID_SPEED_FASTEST = 32831,
    ID_SIMULATION_RACE = 32832,
    ID_SIMULATION_SURVEY = 32833,

    // What the potential window shows, and the omega curve.
    ID_VIEW_SHOWPOTENTIAL = 32840,
    ID_VIEW_SHOWERROR = 32841,
    ID_VIEW_SHOWRESIDUAL = 32842,
    ID_SIMULATION_OMEGACURVE = 32843,
    ID_VIEW_FIELDLINES = 32848,
    // The large readout beside the probe.
    ID_VIEW_READOUT = 32850,

    // The Help menu's pages for a class.
    ID_HELP_MODEL = 32900,
    ID_HELP_KEYBOARDSHORTCUTS = 32901,
};

// Saving the stage with the positions, and the lessons: one command a
// built-in lesson, in the order of the Lessons menu.
enum StageCommand : int {
    ID_FILE_SAVEWITHSETTINGS = 32860,
    ID_LESSON_FIRST = 32870,
    ID_LESSON_LAST = 32889,
};

inline constexpr int kRecentFileCount = 4;

// Menu resources: 128 while no child window is open, 129 while one is.
inline constexpr int IDR_MAINFRAME = 128;
inline constexpr int IDR_CHILDMENU = 129;
