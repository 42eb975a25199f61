/*
 * Advances the application's shared charge system from idle calls and paints its fine grid. Both
 * idle entry points return at once when m_bRelaxDone is set; otherwise they step through
 * RelaxOnce, which updates the counters and validity flag, and then repaint.
 */
#include "views/PotentialView.h"

#include <QImage>

#include "app/ChargeApp.h"
#include "app/Globals.h"
#include "core/model/ChargeSystem.h"
#include "render/MapImage.h"
#include "core/display/Palette.h"

// Relaxation frames are drawn after every second step.
static constexpr int kRedrawInterval = 2;

void CPotentialView::OnInitialUpdate() { parentWidget()->setWindowTitle(QStringLiteral("Potential Energy")); }

bool CPotentialView::RelaxOnce() {
    CChargeApp& app = *CChargeApp::instance();
    CChargeSystem& system = app.System();
    system.RelaxStep();
    ++app.m_nRelaxRedrawCount;
    ++app.m_nRelaxStepsThisRun;
    if (system.m_bRelaxDone) g_bPotentialValid = 1;
    return system.m_bRelaxDone != 0;
}

void CPotentialView::IdleRelaxStep(RedrawRule rule) {
    CChargeApp& app = *CChargeApp::instance();
    if (app.System().m_bRelaxDone) return;
    const bool converged = RelaxOnce();
    // RelaxOnce has already raised the count, so with an interval of 2, counts 2 and 4 draw while
    // 1 and 3 wait unless converged.
    if (converged || rule == DrawEveryStep || app.m_nRelaxRedrawCount % kRedrawInterval == 0) repaint();
}

void CPotentialView::IdleRelaxBurst(std::int64_t budgetNs) {
    CChargeApp& app = *CChargeApp::instance();
    if (app.System().m_bRelaxDone) return;
    const std::int64_t start = app.PacingNow();
    // The step runs before the clock is compared, so even a zero budget makes one step of
    // progress.
    while (!RelaxOnce() && app.PacingNow() - start < budgetNs) {
    }
    repaint();
}

void CPotentialView::OnDraw(QPainter& painter) {
    CChargeApp& app = *CChargeApp::instance();
    const QColor unpainted(kUnpaintedColor.red, kUnpaintedColor.green, kUnpaintedColor.blue);
    ShowPicture(painter, MapImage::PotentialImage(app.System().m_fineGrid, app.GetPalette()), unpainted);
}
