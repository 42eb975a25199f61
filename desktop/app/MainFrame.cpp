// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/app/MainFrame.h"

#include <QApplication>
#include <QDockWidget>
#include <QEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>

#include "desktop/common/AppIcon.h"
#include "desktop/views/ConvergencePanel.h"
#include "desktop/common/ProgramTitle.h"
#include "desktop/app/CommandIds.h"
#include "desktop/app/LockState.h"

static const QString kReady = QStringLiteral("Ready");

CMainFrame::CMainFrame()
    : m_pArea(new QMdiArea(this)),
      m_pMessagePane(new QLabel(this)),
      m_pDock(new QDockWidget(QStringLiteral("Convergence"), this)),
      m_pPanel(new CConvergencePanel(m_pDock)) {
    setWindowTitle(ProgramTitle());
    setWindowIcon(AppIcon());
    setCentralWidget(m_pArea);
    // Frames that a zoom makes larger than the window can be scrolled to.
    m_pArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_pArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    resize(800, 600);

    m_pDock->setObjectName(QStringLiteral("convergence"));
    m_pDock->setWidget(m_pPanel);
    addDockWidget(Qt::RightDockWidgetArea, m_pDock);
    m_pDock->hide();

    m_pMessagePane->setText(kReady);
    statusBar()->addWidget(m_pMessagePane, 1);
    for (const char* caption : {"CAP", "NUM", "SCRL"}) {
        auto* pane = new QLabel(QString::fromLatin1(caption), this);
        pane->setFrameShape(QFrame::Panel);
        pane->setFrameShadow(QFrame::Sunken);
        pane->setAlignment(Qt::AlignCenter);
        pane->setEnabled(false);
        statusBar()->addPermanentWidget(pane);
        m_indicators.append(pane);
    }
    // The lock keys are read again after every key, not polled.
    qApp->installEventFilter(this);
    RefreshLockIndicators();
}

void CMainFrame::SetMenus(int menuId, const QList<QMenu*>& popups) {
    (menuId == IDR_MAINFRAME ? m_mainPopups : m_childPopups) = popups;
}

const QList<QMenu*>& CMainFrame::Popups(int menuId) const {
    return menuId == IDR_MAINFRAME ? m_mainPopups : m_childPopups;
}

void CMainFrame::ShowMenu(int menuId) {
    if (menuId == m_nShownMenu) return;
    m_nShownMenu = menuId;
    menuBar()->clear();
    for (QMenu* popup : Popups(menuId)) menuBar()->addMenu(popup);
}

QString CMainFrame::MessageText() const {
    const QString prompt = statusBar()->currentMessage();
    return prompt.isEmpty() ? m_pMessagePane->text() : prompt;
}

void CMainFrame::SetProbeText(const QString& text) {
    m_strProbe = text;
    ShowPaneText();
}

void CMainFrame::SetProgressText(const QString& text) {
    m_strProgress = text;
    ShowPaneText();
}

void CMainFrame::SetResultText(const QString& text) {
    m_strResult = text;
    ShowPaneText();
}

void CMainFrame::ShowPaneText() {
    // A highlighted item's prompt is the status bar's own message, shown over this pane.
    const QString& text = !m_strProbe.isEmpty()      ? m_strProbe
                          : !m_strProgress.isEmpty() ? m_strProgress
                          : !m_strResult.isEmpty()   ? m_strResult
                                                     : kReady;
    if (m_pMessagePane->text() != text) m_pMessagePane->setText(text);
}

void CMainFrame::GrowToShow(const QRect& area) {
    if (area.isEmpty()) return;
    const QSize around = size() - m_pArea->viewport()->size();
    QSize wanted = (QSize(area.right() + 1, area.bottom() + 1) + around).expandedTo(size());
    if (const QScreen* shown = screen()) wanted = wanted.boundedTo(shown->availableGeometry().size());
    if (wanted != size() && !isMaximized()) resize(wanted);
}

bool CMainFrame::IsIndicatorLit(int index) const { return m_indicators.at(index)->isEnabled(); }

void CMainFrame::RefreshLockIndicators() {
    const LockState state = ReadLockState();
    const bool lit[] = {state.caps, state.num, state.scroll};
    for (int i = 0; i < m_indicators.size(); ++i) m_indicators[i]->setEnabled(lit[i]);
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease && watched->isWidgetType()) RefreshLockIndicators();
    return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) RefreshLockIndicators();
    QMainWindow::changeEvent(event);
}
