// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QMainWindow>

class CConvergencePanel;
class QDockWidget;
class QLabel;
class QMdiArea;
class QMenu;

// The main window: the MDI area holding the child windows, the menu bar and a
// status bar with the message pane and the CAP, NUM and SCRL indicators.
class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    CMainFrame();

    QMdiArea* MdiArea() const { return m_pArea; }

    // The plots of how good the answers are, in a dock beside the maps;
    // hidden until View > Convergence shows it.
    CConvergencePanel* ConvergencePanel() const { return m_pPanel; }
    QDockWidget* ConvergenceDock() const { return m_pDock; }

    // The popups of menu 128 (no child window) and 129 (a child window open).
    void SetMenus(int menuId, const QList<QMenu*>& popups);
    void ShowMenu(int menuId);
    int ShownMenu() const { return m_nShownMenu; }
    const QList<QMenu*>& Popups(int menuId) const;

    // What the message pane shows, in this order: a highlighted item's
    // prompt, the probe while the pointer is over a map, the progress while
    // work runs, the result line kept from the last run, else "Ready".
    QString MessageText() const;
    void SetProbeText(const QString& text);
    void SetProgressText(const QString& text);
    void SetResultText(const QString& text);
    QString ResultText() const { return m_strResult; }

    // Sizes the window so the MDI area shows the given part of itself whole,
    // never smaller than the size the user gave it and never larger than the
    // screen it is on: the whole frame, title bar and borders included, is
    // kept within the screen's available area (the window moves up or left
    // where it must). A smaller part shrinks the window back, down to the
    // user's size. A maximised window is left alone.
    void FitToShow(const QRect& area);

    // The lock indicators as last read from the keyboard.
    bool IsIndicatorLit(int index) const;
    void RefreshLockIndicators();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QMdiArea* m_pArea;
    void ShowPaneText();

    QLabel* m_pMessagePane;
    QDockWidget* m_pDock;
    CConvergencePanel* m_pPanel;
    QString m_strProbe;
    QString m_strProgress;
    QString m_strResult;
    QList<QLabel*> m_indicators;
    QList<QMenu*> m_mainPopups;
    QList<QMenu*> m_childPopups;
    int m_nShownMenu = 0;
    int m_nDockWidth = 0;   // the dock's width while last shown; 0: not shown yet
    QSize m_userSize;       // the last size not set by FitToShow
    QSize m_requestedSize;  // the size FitToShow last asked for
};
