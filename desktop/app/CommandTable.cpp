// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/app/CommandTable.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>

#include "desktop/app/ChargeApp.h"
#include "desktop/app/ChargeEditor.h"
#include "desktop/app/OmegaCurveRun.h"
#include "desktop/app/PolishRun.h"
#include "desktop/app/RaceRun.h"
#include "desktop/app/RelaxationRun.h"
#include "desktop/app/SurveyRun.h"
#include "desktop/app/UndoHistory.h"
#include "desktop/app/CommandIds.h"
#include "desktop/app/HelpCommands.h"
#include "desktop/app/MethodCommands.h"
#include "core/settings/RelaxMethod.h"
#include "core/settings/Palettes.h"
#include "desktop/common/Vocabulary.h"

using A = CChargeApp;
using C = CommandSpec::Check;
using Handler = CommandSpec::Handler;

namespace {

// A handler of the shell, which takes nothing from its item.
Handler Shell(void (A::*handler)()) {
    // The row stores only a pointer to the member function; the application arrives as an argument
    // when the item is triggered. That lets the table be filled during static initialization,
    // before any CChargeApp exists.
    return [handler](A& app, const QAction&) { (app.*handler)(); };
}

// A handler of the map options: a check item's new state, or a radio item's value.
Handler MapCheck(void (CMapOptionsHolder::*set)(bool)) {
    // Passes on the item's state instead of asking for a toggle, so the option ends up equal to
    // the check mark even if the handler runs twice for the same state.
    return [set](A& app, const QAction& item) { (app.Maps().*set)(item.isChecked()); };
}
// For commands relative to the present setting, such as Zoom In and Zoom Out. Their rows carry no
// value and no group, so the item has nothing to tell and is ignored.
Handler MapStep(void (CMapOptionsHolder::*step)()) {
    return [step](A& app, const QAction&) { (app.Maps().*step)(); };
}
// The number comes from the row, not from the command id: the 200% row holds 2, and Fit to Window
// holds A::kZoomFit. A row using this handler without a value would pass 0, which is what toInt()
// makes of an empty QVariant.
const Handler kZoom = [](A& app, const QAction& item) { app.Maps().SetZoom(item.data().toInt()); };
// The rows hold float literals, so the value makes the trip through QVariant unchanged: 0.1f goes
// in and the same 0.1f comes out. A double literal in a row would be narrowed here instead.
const Handler kSpacing = [](A& app, const QAction& item) { app.Maps().SetContourSpacing(item.data().toFloat()); };
// The value is a MapPicture::Map enumerator cast to int in the row, so SetShown receives that
// enum's own number.
const Handler kShown = [](A& app, const QAction& item) { app.Maps().SetShown(item.data().toInt()); };
const Handler kPalette = [](A& app, const QAction& item) { app.Maps().SetPalette(item.data().toInt()); };
// The row's value is the method's index k, not its command id: the row of ID_METHOD_FIRST + 3
// passes 3. Id and value are written separately in the table, so a method that moves needs both
// changed.
const Handler kMethod = [](A& app, const QAction& item) { ChooseMethod(app, item.data().toInt()); };
// Belongs to no radio group although it stands in the method menu: the item opens a question and
// has no value or check mark of its own.
const Handler kOmega = [](A& app, const QAction&) { AskOverRelaxationFactor(app); };
// Values 0, 1 and 2 match the distance of each id from ID_SPEED_ONESTEP, so 32831 passes 2.
const Handler kSpeed = [](A& app, const QAction& item) { ChooseSpeed(app, item.data().toInt()); };
// Goes to the same CRelaxationRun that OnCalculatePotential begins, so single steps and a full
// relaxation work on one run's state.
const Handler kStep = [](A& app, const QAction&) { app.RunOf<CRelaxationRun>().StepOnce(); };
// The value is the entry's place in the recent list, 0 to 3. This is the bare handler, without an
// undo step; the rows use kRecentFile below, which wraps it.
const Handler kOpenRecentFile = [](A& app, const QAction& item) { app.OnOpenRecentFile(item.data().toInt()); };

// A run's command: it begins the run.
template <class Kind>
Handler Begin() {
    // The kind of run is fixed at compile time, and the run object is looked up in the application
    // at each trigger, so the table keeps no pointer to a run.
    return [](A& app, const QAction&) { app.RunOf<Kind>().Begin(); };
}

// Two overloads are needed because a pointer to a const member function does not convert to a
// pointer to a non-const one. The compiler picks the one that fits the constness of the method
// named in the row.
Handler Records(void (CRunRecords::*handler)()) {
    return [handler](A& app, const QAction&) { (app.Records().*handler)(); };
}
// The const twin of the overload above; the two bodies must stay alike.
Handler Records(void (CRunRecords::*handler)() const) {
    return [handler](A& app, const QAction&) { (app.Records().*handler)(); };
}

// A command that changes the charges or the settings: what it changed is
// one step of the undo history, named as the command.
Handler Undoable(const char* name, Handler handler) {
    // The closure keeps the name as a bare pointer, so it must be a string literal or live as long
    // as the table. The wrapped handler is moved in and owned by the closure, so a temporary such
    // as Shell(&A::OnFileNew) can be passed.
    return [name, handler = std::move(handler)](A& app, const QAction& item) {
        // The name is translated at each trigger, in the language then installed. The inner lambda
        // holds app, item and handler by reference, so it is valid only until Record returns. For
        // the New row, Record gets the translated "New" and a callable that runs OnFileNew.
        app.History().Record(QCoreApplication::translate("Edit", name), [&] { handler(app, item); });
    };
}

// Must stay below kOpenRecentFile: objects at namespace scope in one source file are initialized
// in order of definition, and this one copies that handler. Wrapped earlier, it would copy a
// std::function not yet constructed. The four recent rows share it and differ only in their value.
const Handler kRecentFile = Undoable(QT_TRANSLATE_NOOP("Edit", "Open"), kOpenRecentFile);

// Undo and Redo rest while a run moves the charges or an electron is dragged.
const Handler kUndo = [](A& app, const QAction&) {
    // The test is made when the command is triggered, so Ctrl+Z pressed during a run or a drag is
    // dropped, not kept for later.
    if (!app.ChargesMove() && !app.Editor().IsDragging()) app.History().Undo();
};
// Keeps the same two conditions as kUndo; a new state that must hold back one of them must hold
// back the other too.
const Handler kRedo = [](A& app, const QAction&) {
    if (!app.ChargesMove() && !app.Editor().IsDragging()) app.History().Redo();
};

// Each radio group needs exactly one RadioOn row, the choice at start: 100%, spacing 0.1,
// potential, gray scale, method 0 and paced. Both Open rows show Ctrl+O, but only ID_FILE_OPEN
// holds it as a key, since Qt treats a key shared by two active actions as ambiguous and triggers
// neither. The handlers used here must be defined above the table. PaletteMenuText and ListText
// run while it is initialized, and the pointers they return are kept, so those texts must last as
// long as the table.
const CommandSpec kCommands[] = {
    {ID_FILE_NEW, QT_TRANSLATE_NOOP("Command", "&New\tCtrl+N"), "Ctrl+N",
     QT_TRANSLATE_NOOP("Command", "Generate New Electron Charges\nNew"),
     Undoable(QT_TRANSLATE_NOOP("Edit", "New"), Shell(&A::OnFileNew))},
    {ID_FILE_OPEN, QT_TRANSLATE_NOOP("Command", "&Open...\tCtrl+O"), "Ctrl+O",
     QT_TRANSLATE_NOOP("Command", "Open previously saved electron charges and settings\nOpen"),
     Undoable(QT_TRANSLATE_NOOP("Edit", "Open"), Shell(&A::OnFileOpen))},
    {ID_FILE_OPENCHARGES, QT_TRANSLATE_NOOP("Command", "&Open...\tCtrl+O"), "", "",
     Undoable(QT_TRANSLATE_NOOP("Edit", "Open"), Shell(&A::OnFileOpenCharges))},
    {ID_FILE_CLOSE, QT_TRANSLATE_NOOP("Command", "&Close"), "", QT_TRANSLATE_NOOP("Command", "Close windows\nClose"),
     Shell(&A::OnFileClose)},
    {ID_FILE_SAVECHARGES, QT_TRANSLATE_NOOP("Command", "&Save...\tCtrl+S"), "Ctrl+S", "", Shell(&A::OnFileSaveCharges)},
    {ID_FILE_SAVEWITHSETTINGS, QT_TRANSLATE_NOOP("Command", "Save &With Settings..."), "",
     QT_TRANSLATE_NOOP(
         "Command", "Save the electron positions with the walls, annealing and relaxation values\nSave With Settings"),
     Shell(&A::OnFileSaveWithSettings)},
    {ID_FILE_EXPORTPICTURE, QT_TRANSLATE_NOOP("Command", "&Export Picture..."), "",
     QT_TRANSLATE_NOOP("Command", "Save the active map as a PNG or SVG picture\nExport Picture"),
     Shell(&A::OnFileExportPicture)},
    {ID_FILE_EXPORTDATA, QT_TRANSLATE_NOOP("Command", "Export &Data..."), "",
     QT_TRANSLATE_NOOP("Command", "Save the active window's grid or the electron positions as CSV\nExport Data"),
     Shell(&A::OnFileExportData)},
    {ID_FILE_MRU_FILE1, QT_TRANSLATE_NOOP("Command", "Recent File"), "",
     QT_TRANSLATE_NOOP("Command", "Open this document"), kRecentFile, C::None, kNoGroup, 0},
    {ID_FILE_MRU_FILE2, "", "", QT_TRANSLATE_NOOP("Command", "Open this document"), kRecentFile, C::None, kNoGroup, 1},
    {ID_FILE_MRU_FILE3, "", "", QT_TRANSLATE_NOOP("Command", "Open this document"), kRecentFile, C::None, kNoGroup, 2},
    {ID_FILE_MRU_FILE4, "", "", QT_TRANSLATE_NOOP("Command", "Open this document"), kRecentFile, C::None, kNoGroup, 3},
    {ID_EDIT_UNDO, QT_TRANSLATE_NOOP("Command", "&Undo\tCtrl+Z"), "Ctrl+Z; Alt+Backspace",
     QT_TRANSLATE_NOOP("Command", "Undo the last change of the charges or settings\nUndo"), kUndo},
    {ID_EDIT_REDO, QT_TRANSLATE_NOOP("Command", "&Redo\tCtrl+Y"), "Ctrl+Shift+Z; Ctrl+Y",
     QT_TRANSLATE_NOOP("Command", "Redo the change undone last\nRedo"), kRedo},
    {ID_APP_EXIT, QT_TRANSLATE_NOOP("Command", "E&xit"), "",
     QT_TRANSLATE_NOOP("Command", "Quit the application; prompts to save documents\nExit"), Shell(&A::OnAppExit)},
    {ID_VIEW_STATUS_BAR, QT_TRANSLATE_NOOP("Command", "&Status Bar"), "",
     QT_TRANSLATE_NOOP("Command", "Show or hide the status bar\nToggle StatusBar"), Shell(&A::OnViewStatusBar), C::On},
    {ID_VIEW_ZOOM100, QT_TRANSLATE_NOOP("Command", "&100%\tCtrl+1"), "Ctrl+1",
     QT_TRANSLATE_NOOP("Command", "Show the maps at their own size, a pixel a cell\n100%"), kZoom, C::RadioOn,
     kZoomGroup, 1},
    {ID_VIEW_ZOOM200, QT_TRANSLATE_NOOP("Command", "&200%\tCtrl+2"), "Ctrl+2",
     QT_TRANSLATE_NOOP("Command", "Show the maps twice their size\n200%"), kZoom, C::Radio, kZoomGroup, 2},
    {ID_VIEW_ZOOM300, QT_TRANSLATE_NOOP("Command", "&300%\tCtrl+3"), "Ctrl+3",
     QT_TRANSLATE_NOOP("Command", "Show the maps three times their size\n300%"), kZoom, C::Radio, kZoomGroup, 3},
    {ID_VIEW_ZOOM400, QT_TRANSLATE_NOOP("Command", "&400%\tCtrl+4"), "Ctrl+4",
     QT_TRANSLATE_NOOP("Command", "Show the maps four times their size\n400%"), kZoom, C::Radio, kZoomGroup, 4},
    {ID_VIEW_ZOOMFIT, QT_TRANSLATE_NOOP("Command", "&Fit to Window\tCtrl+0"), "Ctrl+0",
     QT_TRANSLATE_NOOP("Command", "Let each map fill its window\nFit to Window"), kZoom, C::Radio, kZoomGroup,
     A::kZoomFit},
    {ID_VIEW_ZOOMIN, QT_TRANSLATE_NOOP("Command", "Zoom In"), "Ctrl++; Ctrl+=",
     QT_TRANSLATE_NOOP("Command", "Show the maps one size larger\nZoom In"), MapStep(&CMapOptionsHolder::ZoomIn)},
    {ID_VIEW_ZOOMOUT, QT_TRANSLATE_NOOP("Command", "Zoom Out"), "Ctrl+-",
     QT_TRANSLATE_NOOP("Command", "Show the maps one size smaller\nZoom Out"), MapStep(&CMapOptionsHolder::ZoomOut)},
    {ID_VIEW_LEGEND, QT_TRANSLATE_NOOP("Command", "&Legend"), "",
     QT_TRANSLATE_NOOP("Command", "Show a colour scale with values beside the potential and field maps\nLegend"),
     MapCheck(&CMapOptionsHolder::SetLegend), C::Off},
    {ID_VIEW_EQUIPOTENTIALS, QT_TRANSLATE_NOOP("Command", "&Show"), "",
     QT_TRANSLATE_NOOP("Command", "Draw lines of equal potential over the potential map\nEquipotentials"),
     MapCheck(&CMapOptionsHolder::SetEquipotentials), C::Off},
    {ID_VIEW_SPACING005, QT_TRANSLATE_NOOP("Command", "0.05"), "",
     QT_TRANSLATE_NOOP("Command", "Draw an equipotential every 0.05 of potential\nSpacing 0.05"), kSpacing, C::Radio,
     kSpacingGroup, 0.05f},
    {ID_VIEW_SPACING010, QT_TRANSLATE_NOOP("Command", "0.1"), "",
     QT_TRANSLATE_NOOP("Command", "Draw an equipotential every 0.1 of potential\nSpacing 0.1"), kSpacing, C::RadioOn,
     kSpacingGroup, 0.1f},
    {ID_VIEW_SPACING020, QT_TRANSLATE_NOOP("Command", "0.2"), "",
     QT_TRANSLATE_NOOP("Command", "Draw an equipotential every 0.2 of potential\nSpacing 0.2"), kSpacing, C::Radio,
     kSpacingGroup, 0.2f},
    {ID_VIEW_SPACING025, QT_TRANSLATE_NOOP("Command", "0.25"), "",
     QT_TRANSLATE_NOOP("Command", "Draw an equipotential every 0.25 of potential\nSpacing 0.25"), kSpacing, C::Radio,
     kSpacingGroup, 0.25f},
    {ID_VIEW_FIELDARROWS, QT_TRANSLATE_NOOP("Command", "Field &Arrows"), "",
     QT_TRANSLATE_NOOP("Command",
                       "Draw arrows of the force on a test electron over the potential and field maps\nField Arrows"),
     MapCheck(&CMapOptionsHolder::SetFieldArrows), C::Off},
    {ID_VIEW_FIELDLINES, QT_TRANSLATE_NOOP("Command", "Field L&ines"), "",
     QT_TRANSLATE_NOOP(
         "Command",
         "Draw lines of force, along F from around each electron, over the potential and field maps\nField Lines"),
     MapCheck(&CMapOptionsHolder::SetFieldLines), C::Off},
    {ID_VIEW_READOUT, QT_TRANSLATE_NOOP("Command", "&Readout"), "",
     QT_TRANSLATE_NOOP("Command",
                       "Show the probe's reading in large text beside the pointer or the keyboard's cross over the "
                       "potential and field maps\nReadout"),
     MapCheck(&CMapOptionsHolder::SetReadout), C::Off},
    {ID_VIEW_SHOWPOTENTIAL, QT_TRANSLATE_NOOP("Command", "&Potential"), "",
     QT_TRANSLATE_NOOP("Command", "Show the potential in the potential window\nPotential"), kShown, C::RadioOn,
     kShownGroup, static_cast<int>(MapPicture::Map::Potential)},
    {ID_VIEW_SHOWERROR, QT_TRANSLATE_NOOP("Command", "&Error"), "",
     QT_TRANSLATE_NOOP("Command", "Show the potential less the exact solution of the same grid, 0 in white\nError"),
     kShown, C::Radio, kShownGroup, static_cast<int>(MapPicture::Map::Error)},
    {ID_VIEW_SHOWRESIDUAL, QT_TRANSLATE_NOOP("Command", "&Residual"), "",
     QT_TRANSLATE_NOOP("Command",
                       "Show how far each free cell is from the mean of its four neighbours, on a log scale\nResidual"),
     kShown, C::Radio, kShownGroup, static_cast<int>(MapPicture::Map::Residual)},
    {ID_VIEW_CONVERGENCE, QT_TRANSLATE_NOOP("Command", "&Convergence"), "",
     QT_TRANSLATE_NOOP("Command",
                       "Plot how far relaxation and annealing have come: mean change, true error, energy\nConvergence"),
     Shell(&A::OnViewConvergence), C::Off},
    {ID_SIMULATION_SETTINGS, QT_TRANSLATE_NOOP("Command", "&Settings"), "", "",
     Undoable(QT_TRANSLATE_NOOP("Edit", "Settings"), Shell(&A::OnSettings))},
    {ID_SIMULATION_RESTOREMINIMUM, QT_TRANSLATE_NOOP("Command", "&Restore Minimum"), "", "",
     Undoable(QT_TRANSLATE_NOOP("Edit", "Restore Minimum"), Shell(&A::OnRestoreMinimum))},
    {ID_SIMULATION_POLISH, QT_TRANSLATE_NOOP("Command", "Po&lish"), "",
     QT_TRANSLATE_NOOP("Command", "Slide the electrons down to the nearest minimum of the energy\nPolish"),
     Begin<CPolishRun>()},
    {ID_SIMULATION_GENERATE, QT_TRANSLATE_NOOP("Command", "&Generate New Charges"), "",
     QT_TRANSLATE_NOOP("Command", "Generate new charges"),
     Undoable(QT_TRANSLATE_NOOP("Edit", "Generate New Charges"), Shell(&A::OnGenerateCharges))},
    {ID_SIMULATION_ANNEAL, QT_TRANSLATE_NOOP("Command", "&Anneal"), "F5", "", Shell(&A::OnAnneal)},
    {ID_SIMULATION_POTENTIAL, QT_TRANSLATE_NOOP("Command", "Calculate &Potential"), "F7",
     QT_TRANSLATE_NOOP("Command", "Calculate potential energy of electron charges"), Shell(&A::OnCalculatePotential)},
    {ID_SIMULATION_FIELD, QT_TRANSLATE_NOOP("Command", "Calculate &Field"), "F8",
     QT_TRANSLATE_NOOP("Command", "Calculate and graph energy field"), Shell(&A::OnCalculateField)},
    {ID_SIMULATION_STOP, QT_TRANSLATE_NOOP("Command", "S&top"), "F9", "", Shell(&A::OnStop)},
    {ID_SIMULATION_OMEGACURVE, QT_TRANSLATE_NOOP("Command", "&Omega Curve"), "",
     QT_TRANSLATE_NOOP(
         "Command",
         "Plot the steps SOR and red-black SOR need at each over-relaxation factor, on these charges\nOmega Curve"),
     Begin<COmegaCurveRun>()},
    {ID_NOTEBOOK_SHOW, QT_TRANSLATE_NOOP("Command", "&Show Notebook"), "", "", Shell(&A::OnShowNotebook)},
    {ID_NOTEBOOK_CLEAR, QT_TRANSLATE_NOOP("Command", "Clear Notebook"), "",
     QT_TRANSLATE_NOOP("Command", "Empty the list of runs\nClear Notebook"), Records(&CRunRecords::Clear)},
    {ID_NOTEBOOK_COPYASCII, QT_TRANSLATE_NOOP("Command", "&Copy to Clipboard (ascii)"), "",
     QT_TRANSLATE_NOOP("Command", "Copy the runs as tab-separated text\nCopy"), Records(&CRunRecords::CopyAscii)},
    {ID_PALETTE_GRAYSCALE, PaletteMenuText(PaletteGrayScale), "", "", kPalette, C::RadioOn, kPaletteGroup,
     PaletteGrayScale},
    {ID_PALETTE_GRAYSCALEINVERSE, PaletteMenuText(PaletteGrayScaleInverse), "", "", kPalette, C::Radio, kPaletteGroup,
     PaletteGrayScaleInverse},
    {ID_PALETTE_RADIOACTIVE, PaletteMenuText(PaletteRadioactive), "", "", kPalette, C::Radio, kPaletteGroup,
     PaletteRadioactive},
    {ID_PALETTE_SPECTRUM, PaletteMenuText(PaletteSpectrum), "", "", kPalette, C::Radio, kPaletteGroup, PaletteSpectrum},
    {ID_PALETTE_EARTH, PaletteMenuText(PaletteEarth), "", "", kPalette, C::Radio, kPaletteGroup, PaletteEarth},
    {ID_PALETTE_VIRIDIS, PaletteMenuText(PaletteViridis), "",
     QT_TRANSLATE_NOOP("Command", "A perceptually uniform palette, readable with colour-blindness\nViridis"), kPalette,
     C::Radio, kPaletteGroup, PaletteViridis},
    {ID_PALETTE_CIVIDIS, PaletteMenuText(PaletteCividis), "",
     QT_TRANSLATE_NOOP("Command", "A perceptually uniform palette made for colour-vision deficiencies\nCividis"),
     kPalette, C::Radio, kPaletteGroup, PaletteCividis},
    {ID_HELP_MODEL, QT_TRANSLATE_NOOP("Command", "The &Model"), "",
     QT_TRANSLATE_NOOP(
         "Command",
         "Explain what the maps show: the potential energy, the force, the two models and their units\nThe Model"),
     [](A& app, const QAction&) { ShowModelHelp(app); }},
    {ID_HELP_KEYBOARDSHORTCUTS, QT_TRANSLATE_NOOP("Command", "&Keyboard Shortcuts"), "",
     QT_TRANSLATE_NOOP("Command", "List every key the program knows\nKeyboard Shortcuts"),
     [](A& app, const QAction&) { ShowKeyboardShortcuts(app); }},
    {ID_METHOD_FIRST + 0, ListText(RelaxMethod::DirectSor), "",
     QT_TRANSLATE_NOOP("Command", "Relax with the Jacobi method\nJacobi"), kMethod, C::RadioOn, kMethodGroup, 0},
    {ID_METHOD_FIRST + 1, ListText(RelaxMethod::Normal), "",
     QT_TRANSLATE_NOOP("Command", "Relax with the Gauss-Seidel method\nGauss-Seidel"), kMethod, C::Radio, kMethodGroup,
     1},
    {ID_METHOD_FIRST + 2, ListText(RelaxMethod::Directional), "",
     QT_TRANSLATE_NOOP("Command", "Relax with successive over-relaxation at the factor set\nSOR"), kMethod, C::Radio,
     kMethodGroup, 2},
    {ID_METHOD_FIRST + 3, ListText(RelaxMethod::RedBlack), "",
     QT_TRANSLATE_NOOP("Command", "Relax with red-black SOR at the factor set\nRed-black SOR"), kMethod, C::Radio,
     kMethodGroup, 3},
    {ID_METHOD_FIRST + 4, ListText(RelaxMethod::ConjugateGradient), "",
     QT_TRANSLATE_NOOP("Command", "Solve by the conjugate gradient method, one iteration a step\nConjugate gradient"),
     kMethod, C::Radio, kMethodGroup, 4},
    {ID_METHOD_FIRST + 5, ListText(RelaxMethod::MultigridCg), "",
     QT_TRANSLATE_NOOP("Command",
                       "Solve by conjugate gradient preconditioned by a multigrid cycle\nMultigrid-preconditioned CG"),
     kMethod, C::Radio, kMethodGroup, 5},
    {ID_METHOD_FIRST + 6, ListText(RelaxMethod::Multigrid), "",
     QT_TRANSLATE_NOOP("Command", "Solve by multigrid V(2,2) cycles, one cycle a step\nMultigrid"), kMethod, C::Radio,
     kMethodGroup, 6},
    {ID_METHOD_OMEGA, QT_TRANSLATE_NOOP("Command", "Over-Relaxation &Factor..."), "",
     QT_TRANSLATE_NOOP("Command", "Set the factor of SOR and red-black SOR\nOver-Relaxation Factor"), kOmega},
    {ID_SIMULATION_STEP, QT_TRANSLATE_NOOP("Command", "St&ep\tShift+F7"), "Shift+F7",
     QT_TRANSLATE_NOOP("Command", "Run one step of the relaxation and draw it\nStep"), kStep},
    {ID_SIMULATION_RACE, QT_TRANSLATE_NOOP("Command", "Ra&ce Methods"), "",
     QT_TRANSLATE_NOOP("Command", "Relax the charges with every method side by side, on equal work\nRace Methods"),
     Begin<CRaceRun>()},
    {ID_SIMULATION_SURVEY, QT_TRANSLATE_NOOP("Command", "S&urvey Annealing..."), "",
     QT_TRANSLATE_NOOP(
         "Command",
         "Anneal and polish many seeded arrangements and show the spread of their energies\nSurvey Annealing"),
     Begin<CSurveyRun>()},
    {ID_SPEED_ONESTEP, QT_TRANSLATE_NOOP("Command", "One Step per &Frame"), "",
     QT_TRANSLATE_NOOP("Command", "Animate the relaxation one step a frame\nOne Step per Frame"), kSpeed, C::Radio,
     kSpeedGroup, 0},
    {ID_SPEED_PACED, QT_TRANSLATE_NOOP("Command", "&Paced"), "",
     QT_TRANSLATE_NOOP("Command", "Animate one step a frame at first, then more and more\nPaced"), kSpeed, C::RadioOn,
     kSpeedGroup, 1},
    {ID_SPEED_FASTEST, QT_TRANSLATE_NOOP("Command", "As Fast as Po&ssible"), "",
     QT_TRANSLATE_NOOP("Command",
                       "Animate the relaxation with as many steps a frame as there is time for\nAs Fast as Possible"),
     kSpeed, C::Radio, kSpeedGroup, 2},
    {ID_APP_ABOUT, QT_TRANSLATE_NOOP("Command", "&About Ionoscape..."), "",
     QT_TRANSLATE_NOOP("Command", "Show the program's title, version and notice\nAbout"), Shell(&A::OnAppAbout)},
};

}  // namespace

// The span points into the static array, so it stays valid while the program runs. The rows hold
// std::function and QVariant and are built at start-up; a static initializer in another source
// file could see them before they are filled.
std::span<const CommandSpec> CommandSpecs() { return kCommands; }

// Picks one of three sources: nothing for a blank row, the vocabulary for palettes and methods,
// and the "Command" translations for the rest, where a key after a tab is also rewritten.
QString CommandItemText(const CommandSpec& spec) {
    // The second to fourth recent rows have an empty text and get a null QString. The text is
    // dereferenced unchecked, so a row without a text must hold "" and not a null pointer.
    if (!*spec.text) return QString();
    // These texts come from PaletteMenuText and ListText, so they are not looked up in the
    // "Command" context. The early return also skips the rewriting of the key, so a tab in such a
    // text would stay as it is.
    if (spec.group == kPaletteGroup || spec.group == kMethodGroup) return VocabularyText(spec.text);
    // Translations must keep the tab and the key in Qt's portable English form, because the key is
    // parsed from the translated string. With "St&ep\tShift+F7" the tab is at 5: left(6) keeps
    // "St&ep" and the tab, and mid(6) gives "Shift+F7" to be parsed and written natively. Without
    // a tab, indexOf gives -1 and the text stays whole.
    QString text = QCoreApplication::translate("Command", spec.text);
    // The key after the tab in the desktop's own words: "Umschalt+F7" in German.
    if (const qsizetype tab = text.indexOf(QLatin1Char('\t')); tab >= 0)
        text =
            text.left(tab + 1) +
            QKeySequence::fromString(text.mid(tab + 1), QKeySequence::PortableText).toString(QKeySequence::NativeText);
    // Only the displayed text is changed here; the key that the command answers to is the row's
    // shortcut field, which may list more keys than the text shows, as Undo does.
    return text;
}

// Both halves of the prompt are translated as one string and returned with the newline still
// between them, so a translation must keep the newline and the caller must split the result.
QString CommandPrompt(const CommandSpec& spec) {
    // As with the text, "" stands for no prompt and gives a null QString; a null pointer would be
    // dereferenced.
    return *spec.prompt ? QCoreApplication::translate("Command", spec.prompt) : QString();
}

// A menu's or submenu's title in the user's language.
static QString MenuTitle(const char* title) { return QCoreApplication::translate("Command", title); }

// Items of a popup: 0 is a separator, a submenu's marker opens that submenu.
// The lessons' marker stands for every lesson's item, in order.
enum : int {
    // The markers are negative so that one int list can mix them with command ids, which are
    // positive, and with 0. A new marker needs its own branch in AddItems; without one it falls
    // through to the last branch and is looked up as a command id.
    kZoomMenu = -1,
    kEquipotentialsMenu = -2,
    // Unlike the other markers, this one opens no submenu: its items go straight into the popup
    // that lists it.
    kLessonItems = -3,
    kMethodMenu = -4,
    kSpeedMenu = -5,
    kShowMenu = -6
};

// Fills a menu from a list of ids and calls itself for a submenu with that submenu's own list. The
// nested lists hold only command ids and separators, so the recursion ends one level down.
static void AddItems(QMenu* menu, std::initializer_list<int> ids, const QHash<int, QAction*>& actions) {
    for (int id : ids) {
        if (id == 0) {
            menu->addSeparator();
        } else if (id == kZoomMenu) {
            // addMenu creates the submenu as a child of the menu, so it is deleted along with it.
            // Zoom In and Zoom Out are in no list here; Qt answers an action's key only once the
            // action has been added to some widget, so they need one other than these popups.
            AddItems(menu->addMenu(MenuTitle(QT_TRANSLATE_NOOP("Command", "&Zoom"))),
                     {ID_VIEW_ZOOM100, ID_VIEW_ZOOM200, ID_VIEW_ZOOM300, ID_VIEW_ZOOM400, ID_VIEW_ZOOMFIT}, actions);
        } else if (id == kShowMenu) {
            // The three items form one radio group, and their order here is free: the choice
            // travels in each row's value, not in its position.
            AddItems(menu->addMenu(MenuTitle(QT_TRANSLATE_NOOP("Command", "Sho&w"))),
                     {ID_VIEW_SHOWPOTENTIAL, ID_VIEW_SHOWERROR, ID_VIEW_SHOWRESIDUAL}, actions);
        } else if (id == kEquipotentialsMenu) {
            // The first item is a check mark that turns the lines on or off, the others a radio
            // group for their distance. The two are separate settings, so a spacing can be chosen
            // while the lines are off.
            AddItems(menu->addMenu(MenuTitle(QT_TRANSLATE_NOOP("Command", "&Equipotentials"))),
                     {ID_VIEW_EQUIPOTENTIALS, 0, ID_VIEW_SPACING005, ID_VIEW_SPACING010, ID_VIEW_SPACING020,
                      ID_VIEW_SPACING025},
                     actions);
        } else if (id == kLessonItems) {
            // Stops at the first id without an action, so lessons must take consecutive ids from
            // ID_LESSON_FIRST. With actions for 32870 to 32872 three items are added; one at 32874
            // would then not appear, because 32873 ends the loop. The range has room for 20.
            for (int lesson = ID_LESSON_FIRST; lesson <= ID_LESSON_LAST && actions.contains(lesson); ++lesson)
                menu->addAction(actions.value(lesson));
        } else if (id == kMethodMenu) {
            // The program's three methods first, then the lab's.
            AddItems(menu->addMenu(MenuTitle(QT_TRANSLATE_NOOP("Command", "&Method"))),
                     {ID_METHOD_FIRST, ID_METHOD_FIRST + 1, ID_METHOD_FIRST + 2, 0, ID_METHOD_FIRST + 3,
                      ID_METHOD_FIRST + 4, ID_METHOD_FIRST + 5, ID_METHOD_FIRST + 6, 0, ID_METHOD_OMEGA},
                     actions);
        } else if (id == kSpeedMenu) {
            // Listed in the order of the values 0, 1 and 2 that the rows pass to ChooseSpeed.
            AddItems(menu->addMenu(MenuTitle(QT_TRANSLATE_NOOP("Command", "Spee&d"))),
                     {ID_SPEED_ONESTEP, ID_SPEED_PACED, ID_SPEED_FASTEST}, actions);
        } else {
            // Each id listed must have an action: value() returns a null pointer for an unknown
            // id. The menu does not take ownership, so one action can stand in both menus and its
            // text, check mark and enabled state are the same in each.
            menu->addAction(actions.value(id));
        }
    }
}

// Makes new QMenu objects on each call, while the actions are shared. The popups belong to parent
// and are deleted with it; with a null parent the caller has to delete them.
QList<QMenu*> BuildMenu(int menuId, QWidget* parent, const QHash<int, QAction*>& actions) {
    QList<QMenu*> popups;
    // The title arrives here as a variable, which Qt's translation tools cannot read, so each call
    // must mark its literal with QT_TRANSLATE_NOOP in the "Command" context that MenuTitle looks
    // up.
    auto popup = [&](const char* title, std::initializer_list<int> ids) {
        // The title is translated once, now; after a change of language the popup has to be built
        // again to show it.
        auto* menu = new QMenu(MenuTitle(title), parent);
        // Recent entries carry their full path as a tool tip.
        menu->setToolTipsVisible(true);
        AddItems(menu, ids, actions);
        // The order of the calls below is the order of the popups from left to right.
        popups.append(menu);
    };
    // Only IDR_MAINFRAME is tested; IDR_CHILDMENU and any other value get the menu for an open
    // child window.
    if (menuId == IDR_MAINFRAME) {
        // Open is ID_FILE_OPEN here and ID_FILE_OPENCHARGES in the other menu: the two look alike
        // but run different handlers, so they are not interchangeable.
        popup(QT_TRANSLATE_NOOP("Command", "&File"),
              {ID_FILE_NEW, ID_FILE_OPEN, 0, ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE2, ID_FILE_MRU_FILE3, ID_FILE_MRU_FILE4,
               0, ID_APP_EXIT});
        popup(QT_TRANSLATE_NOOP("Command", "&View"), {ID_VIEW_STATUS_BAR});
        popup(QT_TRANSLATE_NOOP("Command", "&Lessons"), {kLessonItems});
        popup(QT_TRANSLATE_NOOP("Command", "&Help"), {ID_HELP_MODEL, ID_HELP_KEYBOARDSHORTCUTS, 0, ID_APP_ABOUT});
    } else {
        // The recent entries are the same four actions as in the other File popup, so a file name
        // set on one shows in both menus.
        popup(QT_TRANSLATE_NOOP("Command", "&File"),
              {ID_FILE_NEW, ID_FILE_OPENCHARGES, ID_FILE_CLOSE, ID_FILE_SAVECHARGES, ID_FILE_SAVEWITHSETTINGS,
               ID_FILE_EXPORTPICTURE, ID_FILE_EXPORTDATA, 0, ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE2, ID_FILE_MRU_FILE3,
               ID_FILE_MRU_FILE4, 0, ID_APP_EXIT});
        // Undo and Redo are listed only in this menu, but their handlers test the state themselves
        // and do not rely on which menu is showing.
        popup(QT_TRANSLATE_NOOP("Command", "&Edit"), {ID_EDIT_UNDO, ID_EDIT_REDO});
        // A marker's place in the list is where its submenu appears: Show and Zoom come before the
        // legend, Equipotentials after it.
        popup(QT_TRANSLATE_NOOP("Command", "&View"),
              {ID_VIEW_STATUS_BAR, 0, kShowMenu, kZoomMenu, ID_VIEW_LEGEND, kEquipotentialsMenu, ID_VIEW_FIELDARROWS,
               ID_VIEW_FIELDLINES, ID_VIEW_READOUT, 0, ID_VIEW_CONVERGENCE});
        // The separators part the three groups that the menu shows as columns
        // where column breaks exist.
        popup(QT_TRANSLATE_NOOP("Command", "&Simulation"),
              {ID_SIMULATION_SETTINGS, kMethodMenu, ID_SIMULATION_RESTOREMINIMUM, ID_SIMULATION_POLISH,
               ID_SIMULATION_GENERATE, 0, ID_SIMULATION_ANNEAL, ID_SIMULATION_POTENTIAL, ID_SIMULATION_STEP, kSpeedMenu,
               ID_SIMULATION_FIELD, ID_SIMULATION_RACE, ID_SIMULATION_SURVEY, 0, ID_SIMULATION_STOP, 0,
               ID_SIMULATION_OMEGACURVE});
        popup(QT_TRANSLATE_NOOP("Command", "&Notebook"), {ID_NOTEBOOK_SHOW, ID_NOTEBOOK_CLEAR, ID_NOTEBOOK_COPYASCII});
        // The order here is independent of the table's: each palette's text and value come from
        // the same constant in its row, so items can be moved freely.
        popup(QT_TRANSLATE_NOOP("Command", "&Palette"),
              {ID_PALETTE_GRAYSCALE, ID_PALETTE_GRAYSCALEINVERSE, ID_PALETTE_RADIOACTIVE, ID_PALETTE_SPECTRUM,
               ID_PALETTE_EARTH, ID_PALETTE_VIRIDIS, ID_PALETTE_CIVIDIS});
        // Lessons and Help repeat the lists of the main menu, so a change to one must be made in
        // both places.
        popup(QT_TRANSLATE_NOOP("Command", "&Lessons"), {kLessonItems});
        popup(QT_TRANSLATE_NOOP("Command", "&Help"), {ID_HELP_MODEL, ID_HELP_KEYBOARDSHORTCUTS, 0, ID_APP_ABOUT});
    }
    // The list holds plain pointers in left-to-right order: eight popups for an open child window,
    // four otherwise.
    return popups;
}
