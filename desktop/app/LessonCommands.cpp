// SPDX-License-Identifier: GPL-3.0-or-later
// Files that set the stage and the lessons that are such files: their
// settings and positions put in force, their text shown, their windows open.
#include <QAction>

#include "core/io/IscFile.h"
#include "core/settings/StageSettings.h"
#include "desktop/app/ChargeApp.h"
#include "desktop/app/FileCommands.h"
#include "desktop/app/Globals.h"
#include "desktop/app/Lessons.h"
#include "desktop/app/MainFrame.h"
#include "desktop/app/UndoHistory.h"
#include "desktop/views/ElectronChargesView.h"
#include "desktop/views/MapView.h"

void CChargeApp::SetStage(const IscPositions& positions, const StageSettings& stage) {
    FileCommands::PutInForce(*m_pSystem, positions, stage);
    // The electron-charges window comes back if it was closed, and shows
    // charges whose potential is still to be computed.
    ChargesChanged();
    FindOrCreateView(WindowKind::Charges);
    if (g_pChargesView) g_pChargesView->Refresh();
    m_pLessons->Show(stage);
    for (const StageWindow window : stage.open) {
        switch (window) {
        case StageWindow::Potential:
            // The potential window shows what it has computed, so it starts computing.
            OnCalculatePotential();
            break;
        case StageWindow::Field:
            FindOrCreateView(WindowKind::Field);
            if (CMapView* view = m_pWindows->FirstView(WindowKind::Field)) view->SetStale(true);
            break;
        case StageWindow::Convergence:
            if (QAction* plot = Action(ID_VIEW_CONVERGENCE)) {
                plot->setChecked(true);
                OnViewConvergence();
            }
            break;
        }
    }
    if (Zoom() != kZoomFit) m_pMainFrame->FitToShow(m_pWindows->OpenFramesBounds());
}

void CChargeApp::ChooseLesson(int index) {
    const std::vector<Lesson>& lessons = m_pLessons->Lessons();
    if (index < 0 || index >= int(lessons.size())) return;
    SetStage(lessons[std::size_t(index)].positions, lessons[std::size_t(index)].stage);
}

void CChargeApp::CreateLessonActions() {
    CMainFrame* frame = m_pMainFrame.get();
    const std::vector<Lesson>& lessons = m_pLessons->Lessons();
    for (int i = 0; i < int(lessons.size()) && ID_LESSON_FIRST + i <= ID_LESSON_LAST; ++i) {
        // The lesson's number is its key in the menu; an ampersand of a title is shown as written.
        QString title = lessons[std::size_t(i)].Title();
        title.replace(QLatin1Char('&'), QStringLiteral("&&"));
        auto* action = new QAction(tr("&%1 %2").arg(i + 1).arg(title), frame);
        action->setStatusTip(tr("Set up this lesson: its walls, electrons, settings, charges and windows"));
        frame->addAction(action);
        connect(action, &QAction::triggered, frame, [frame] { frame->SetResultText(QString()); });
        // The stage a lesson sets (values and the charges they led to) is one step to undo.
        connect(action, &QAction::triggered, this,
                [this, i] { m_pHistory->Record(tr("Choose Lesson"), [this, i] { ChooseLesson(i); }); });
        connect(action, &QAction::triggered, this, &CChargeApp::RefreshCommandState);
        m_actions.insert(ID_LESSON_FIRST + i, action);
    }
}
