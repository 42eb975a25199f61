// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/app/MainFrame.h"

#include <QApplication>
#include <QDockWidget>
#include <QEvent>
#include <QResizeEvent>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>

#include "desktop/common/AppIcon.h"
#include "desktop/common/DockAccess.h"
#include "desktop/views/ConvergencePanel.h"
#include "desktop/common/ProgramTitle.h"
#include "desktop/app/CommandIds.h"
#include "desktop/app/LockState.h"

static const char* const kReady = QT_TRANSLATE_NOOP("CMainFrame", "Ready");

CMainFrame::CMainFrame()
    : m_pArea(new QMdiArea(this)),
      m_pMessagePane(new QLabel(this)),
      m_pDock(new QDockWidget(tr("Convergence"), this)),
      m_pPanel(new CConvergencePanel(m_pDock)) {
    setWindowTitle(ProgramTitle());
    setWindowIcon(AppIcon());
    setCentralWidget(m_pArea);
    // Frames that a zoom makes larger than the window can be scrolled to.
    m_pArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_pArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    resize(800, 600);
    m_userSize = size();

    m_pDock->setObjectName(QStringLiteral("convergence"));
    InstallDockAccess();
    m_pDock->setAccessibleName(tr("Convergence"));
    m_pDock->setAccessibleDescription(
        tr("Plots of how far relaxation and annealing have come: mean change, true error, energy"));
    m_pDock->setWidget(m_pPanel);
    addDockWidget(Qt::RightDockWidgetArea, m_pDock);
    m_pDock->hide();
    // The dock opens wide enough to show its plots whole, then as wide as
    // the user last left it.
    m_pDock->installEventFilter(this);
    connect(m_pDock, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (!visible || m_pDock->isFloating()) return;
        const int width = m_nDockWidth > 0 ? m_nDockWidth : m_pPanel->sizeHint().width();
        resizeDocks({m_pDock}, {width}, Qt::Horizontal);
    });

    m_pMessagePane->setText(tr(kReady));
    statusBar()->addWidget(m_pMessagePane, 1);
    for (const char* caption : {QT_TR_NOOP("CAP"), QT_TR_NOOP("NUM"), QT_TR_NOOP("SCRL")}) {
        auto* pane = new QLabel(tr(caption), this);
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
    // The initial 0 lets the first call through; after that, popups replaced for the menu already
    // shown reach the bar only once another menu has been shown in between.
    if (menuId == m_nShownMenu) return;
    m_nShownMenu = menuId;
    // Clearing takes the popups out of the bar without deleting them, since the bar does not own
    // them, so the same set can be added again later.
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
                                                     : tr(kReady);
    if (m_pMessagePane->text() != text) m_pMessagePane->setText(text);
}

void CMainFrame::FitToShow(const QRect& area) {
    if (isMaximized() || isFullScreen()) return;
    // Laid out first: before the window is first shown its parts have not
    // been given their sizes yet.
    if (layout()) layout()->activate();
    // What the window holds around the area's contents: menu, status bar,
    // dock, the area's own frame (its scroll bars come and go, so they are
    // counted as contents).
    const QSize around = size() - m_pArea->contentsRect().size();
    QSize wanted = m_userSize.isValid() ? m_userSize : size();
    if (!area.isEmpty()) wanted = wanted.expandedTo(QSize(area.right() + 1, area.bottom() + 1) + around);
    QPoint place = frameGeometry().topLeft();
    if (const QScreen* shown = screen()) {
        // The window manager's title bar and borders lie outside geometry().
        const QRect inner = geometry();
        const QRect outer = frameGeometry();
        const QMargins decorations(inner.left() - outer.left(), inner.top() - outer.top(),
                                   outer.right() - inner.right(), outer.bottom() - inner.bottom());
        const QRect available = shown->availableGeometry();
        wanted = wanted.boundedTo(available.size().shrunkBy(decorations));
        QRect frame(place, wanted.grownBy(decorations));
        if (frame.right() > available.right()) frame.moveRight(available.right());
        if (frame.bottom() > available.bottom()) frame.moveBottom(available.bottom());
        if (frame.left() < available.left()) frame.moveLeft(available.left());
        if (frame.top() < available.top()) frame.moveTop(available.top());
        place = frame.topLeft();
    }
    if (place != frameGeometry().topLeft()) move(place);
    if (wanted != size()) {
        m_requestedSize = wanted;
        resize(wanted);
    }
}

void CMainFrame::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // A size FitToShow did not ask for is the user's (or the window
    // manager's first): zooming out comes back to it.
    if (!isMaximized() && !isFullScreen() && event->size() != m_requestedSize) m_userSize = event->size();
}

bool CMainFrame::IsIndicatorLit(int index) const { return m_indicators.at(index)->isEnabled(); }

void CMainFrame::RefreshLockIndicators() {
    const LockState state = ReadLockState();
    const bool lit[] = {state.caps, state.num, state.scroll};
    for (int i = 0; i < m_indicators.size(); ++i) m_indicators[i]->setEnabled(lit[i]);
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_pDock && event->type() == QEvent::Resize && m_pDock->isVisible() && !m_pDock->isFloating())
        m_nDockWidth = m_pDock->width();
    if (event->type() == QEvent::KeyRelease && watched->isWidgetType()) RefreshLockIndicators();
    return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::changeEvent(QEvent* event) {
    // A lock key pressed while another program had the focus never reached the filter, so the
    // state is read again on return.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) RefreshLockIndicators();
    QMainWindow::changeEvent(event);
}
