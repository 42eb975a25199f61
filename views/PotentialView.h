#pragma once

#include <cstdint>

#include "app/View.h"

// The "Potential Energy" window: the fine potential grid in the chosen palette.
class CPotentialView : public CView {
    Q_OBJECT
public:
    void OnInitialUpdate() override;

    enum RedrawRule { DrawEverySecondStep, DrawEveryStep };
    // One relaxation step unless relaxation has stopped; drawn at once after
    // every second step of the program's run (or every step), and always after
    // the step that converges, so the window ends on the computed potential.
    void IdleRelaxStep(RedrawRule rule);
    // Relaxation steps until it converges or the budget (nanoseconds of the
    // pacing clock) is spent, at least one; then one drawing.
    void IdleRelaxBurst(std::int64_t budgetNs);

protected:
    void OnDraw(QPainter& painter) override;

private:
    // One step and its bookkeeping; true when it converged.
    bool RelaxOnce();
};
