#include "desktop/app/CommandTable.h"

#include <QAction>
#include <QMenu>

#include "desktop/app/ChargeApp.h"
#include "desktop/app/CommandIds.h"

using A = CChargeApp;

static const CommandSpec kCommands[] = {
    {ID_FILE_NEW, "&New\tCtrl+N", "Ctrl+N", "Generate New Electron Charges\nNew", &A::OnFileNew},
    {ID_FILE_OPEN, "&Open...\tCtrl+O", "Ctrl+O", "Open previously saved electron charges and settings\nOpen",
     &A::OnFileOpen},
    {ID_FILE_OPENCHARGES, "&Open...\tCtrl+O", "", "", &A::OnFileOpenCharges},
    {ID_FILE_CLOSE, "&Close", "", "Close windows\nClose", &A::OnFileClose},
    {ID_FILE_SAVECHARGES, "&Save...\tCtrl+S", "Ctrl+S", "", &A::OnFileSaveCharges},
    {ID_FILE_MRU_FILE1, "Recent File", "", "Open this document", &A::OnFileMruFile1},
    {ID_FILE_MRU_FILE2, "", "", "Open this document", &A::OnFileMruFile2},
    {ID_FILE_MRU_FILE3, "", "", "Open this document", &A::OnFileMruFile3},
    {ID_FILE_MRU_FILE4, "", "", "Open this document", &A::OnFileMruFile4},
    {ID_APP_EXIT, "E&xit", "", "Quit the application; prompts to save documents\nExit", &A::OnAppExit},
    {ID_VIEW_STATUS_BAR, "&Status Bar", "", "Show or hide the status bar\nToggle StatusBar", &A::OnViewStatusBar,
     CommandSpec::Check::Toggle},
    {ID_SIMULATION_SETTINGS, "&Settings", "", "", &A::OnSettings},
    {ID_SIMULATION_RESTOREMINIMUM, "&Restore Minimum", "", "", &A::OnRestoreMinimum},
    {ID_SIMULATION_GENERATE, "&Generate New Charges", "", "Generate new charges", &A::OnGenerateCharges},
    {ID_SIMULATION_ANNEAL, "&Anneal", "", "", &A::OnAnneal},
    {ID_SIMULATION_POTENTIAL, "Calculate &Potential", "", "Calculate potential energy of electron charges",
     &A::OnCalculatePotential},
    {ID_SIMULATION_FIELD, "Calculate &Field", "", "Calculate and graph energy field", &A::OnCalculateField},
    {ID_SIMULATION_STOP, "S&top", "", "", &A::OnStop},
    {ID_NOTEBOOK_SHOW, "&Show Notebook", "", "", &A::OnShowNotebook},
    {ID_NOTEBOOK_CLEAR, "Clear Notebook", "", "", nullptr},
    {ID_NOTEBOOK_COPYASCII, "&Copy to Clipboard (ascii)", "", "", nullptr},
    {ID_PALETTE_GRAYSCALE, "&Gray Scale", "", "", &A::OnPaletteGrayScale},
    {ID_PALETTE_GRAYSCALEINVERSE, "Gray Scale &Inverse", "", "", &A::OnPaletteGrayScaleInverse},
    {ID_PALETTE_RADIOACTIVE, "&Radioactive", "", "", &A::OnPaletteRadioactive},
    {ID_PALETTE_SPECTRUM, "&Spectrum", "", "", &A::OnPaletteSpectrum},
    {ID_PALETTE_EARTH, "&Earth", "", "", &A::OnPaletteEarth},
    {ID_APP_ABOUT, "&About Ionoscape...", "", "Show the program's title, version and notice\nAbout", &A::OnAppAbout},
};

std::span<const CommandSpec> CommandSpecs() { return kCommands; }

// 0 stands for a separator.
static void AddItems(QMenu* menu, std::initializer_list<int> ids, const QHash<int, QAction*>& actions) {
    for (int id : ids) {
        if (id == 0)
            menu->addSeparator();
        else
            menu->addAction(actions.value(id));
    }
}

QList<QMenu*> BuildMenu(int menuId, QWidget* parent, const QHash<int, QAction*>& actions) {
    QList<QMenu*> popups;
    auto popup = [&](const char* title, std::initializer_list<int> ids) {
        auto* menu = new QMenu(QString::fromUtf8(title), parent);
        // Recent entries carry their full path as a tool tip.
        menu->setToolTipsVisible(true);
        AddItems(menu, ids, actions);
        popups.append(menu);
    };
    if (menuId == IDR_MAINFRAME) {
        popup("&File", {ID_FILE_NEW, ID_FILE_OPEN, 0, ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE2, ID_FILE_MRU_FILE3,
                        ID_FILE_MRU_FILE4, 0, ID_APP_EXIT});
        popup("&View", {ID_VIEW_STATUS_BAR});
        popup("&Help", {ID_APP_ABOUT});
    } else {
        popup("&File", {ID_FILE_NEW, ID_FILE_OPENCHARGES, ID_FILE_CLOSE, ID_FILE_SAVECHARGES, 0, ID_FILE_MRU_FILE1,
                        ID_FILE_MRU_FILE2, ID_FILE_MRU_FILE3, ID_FILE_MRU_FILE4, 0, ID_APP_EXIT});
        popup("&View", {ID_VIEW_STATUS_BAR});
        // The separators part the three groups that the menu shows as columns
        // where column breaks exist.
        popup("&Simulation",
              {ID_SIMULATION_SETTINGS, ID_SIMULATION_RESTOREMINIMUM, ID_SIMULATION_GENERATE, 0, ID_SIMULATION_ANNEAL,
               ID_SIMULATION_POTENTIAL, ID_SIMULATION_FIELD, 0, ID_SIMULATION_STOP});
        popup("&Notebook", {ID_NOTEBOOK_SHOW, ID_NOTEBOOK_CLEAR, ID_NOTEBOOK_COPYASCII});
        popup("&Palette", {ID_PALETTE_GRAYSCALE, ID_PALETTE_GRAYSCALEINVERSE, ID_PALETTE_RADIOACTIVE,
                           ID_PALETTE_SPECTRUM, ID_PALETTE_EARTH});
        popup("&Help", {ID_APP_ABOUT});
    }
    return popups;
}
