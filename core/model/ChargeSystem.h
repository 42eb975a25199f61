// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>

#include "core/field/ExactSolution.h"
#include "core/field/Grid.h"
#include "core/settings/Region.h"
#include "core/model/MersenneTwister.h"
#include "core/model/Polish.h"
#include "core/settings/ChargeSettings.h"
#include "core/settings/RelaxMethod.h"

// Activity state of the simulation, read through GetState.
enum ChargeSystemState : int { StateIdle = 0, StateAnnealing = 1, StateRelaxing = 2 };

// The simulation: electron positions, the best configuration seen, the
// annealing state and the potential and field grids. The program has one;
// views read it and never change it, commands change it and ask the views to
// repaint. Every value is stored in single precision; sums and products are
// formed in double and rounded once when stored. Nothing here reports errors
// or throws: the writers of the settings keep them within their ranges.
//
// The class is large (the grids are fixed arrays); allocate it on the heap.
class CChargeSystem {
public:
    CChargeSystem();                             // seeds the generator from the clock
    explicit CChargeSystem(std::uint32_t seed);  // a fixed seed: the same run every time
    ~CChargeSystem();
    CChargeSystem(const CChargeSystem&) = delete;
    CChargeSystem& operator=(const CChargeSystem&) = delete;

    // --- charges and the best configuration (model/ChargeSystem.cpp)
    void Reset();
    void GenerateCharges();
    // Puts the given positions (m_nElectrons of each) in force as GenerateCharges
    // does for its own: state idle, grids to rebuild, energy, best configuration
    // and starting temperature derived from them. Used when a file is opened.
    void AdoptCharges(const float* x, const float* y);
    void KeepMinimum();
    void RestoreMinimum();

    // --- random numbers (model/ChargeSystem.cpp)
    void SeedRandom();  // from the clock
    void SeedRandom(std::uint32_t seed);
    float Random01();
    void FillRandomBuffer(int n);

    // --- energy (model/Energy.cpp) and annealing (model/Anneal.cpp)
    float ComputeEnergy();
    void AnnealStep();
    void ConstrainPosition(float* x, float* y);

    // --- read access
    int GetElectronCount() const { return m_pSettings->m_nElectrons; }
    float GetX(int i) const { return m_x[i]; }
    float GetY(int i) const { return m_y[i]; }
    std::int16_t GetState() const { return static_cast<std::int16_t>(m_nState); }

    // --- relaxation and field (core/model/Relax.cpp, over core/field)
    // One step: SweepAndTest, then PublishPotential.
    void RelaxStep();
    // The step's double sweep and its convergence test, the result left in
    // m_relaxGridA unpublished (state relaxing); a converged step sets the
    // finish-up count that PublishPotential then runs.
    void SweepAndTest();
    void PublishPotential();
    // The settings' method decides the sweep order; an unknown method keeps
    // the order as it was.
    void TakeSweepOfMethod();
    // The sweep order in force and the method it belongs to: what the last
    // relaxation ran (or the next will run, once its grids are built).
    SweepMode Sweep() const { return {m_bGaussSeidel != 0, m_bOverRelax != 0}; }
    RelaxMethod MethodInUse() const { return MethodOfSweep(Sweep()); }

    // the grid functions of core/field, under the names the simulation gives them
    static void InterpolateFine(const float* coarse, float* fine);
    static void NormalizeGrid(float* grid);
    static void ComputeField(const float* fine, float* field);
    void CalculateField();

    // --- the exact potential and polish (core/model/ChargeSystem.cpp, core/model/Polish.cpp)
    // The exact solution of the grid problem of the current charges: the
    // source grid a relaxation builds from them, solved directly (Eigen's
    // sparse LDL^T: about 12 ms, the program's first about 30 ms) or taken
    // from the cache when the source is the same as last time (a few
    // microseconds). The reference stays valid until the next call for other
    // charges or walls. Meant for the start of a relaxation on charges at rest,
    // never for every step; ErrorOf on it costs about 3 us a step.
    const ExactSolution& ExactSolutionOfCharges();
    // Polish of the current positions with the settings' walls; changes
    // nothing. Its cost grows with the electrons: about 0.2 ms for 9, 100 to
    // 200 ms for 128.
    PolishResult PolishCharges() const;
    // Puts iterate k of a polish (0 to result.iterations) in force, as Restore
    // Minimum does for the best configuration: state idle, the positions, their
    // energy, the best configuration if this one is as good, grids to rebuild.
    // Cheap, so a replay may call it for every frame. False, and nothing
    // changed, when the result is for another electron count or k is out of
    // range.
    bool ApplyPolish(const PolishResult& result, int k);

    // Members in the order of the data model. They are public: the views, the
    // command line and the tests read them directly.
    std::unique_ptr<CChargeSettings> m_pSettings;
    int m_bRelaxDone = 0;
    int m_bAnnealDone = 0;
    float m_x[MAX_ELECTRONS] = {};
    float m_y[MAX_ELECTRONS] = {};
    float m_bestX[MAX_ELECTRONS] = {};
    float m_bestY[MAX_ELECTRONS] = {};
    float m_fieldGrid[kFineCells] = {};
    float m_coarseGrid[kCoarseCells] = {};
    float m_fineGrid[kFineCells] = {};
    int m_bFieldReady = 0;
    std::unique_ptr<float[]> m_pRandom;  // 2 * MAX_ELECTRONS + 1 numbers for one trial
    float m_fEnergy = 0.0f;
    float m_fBestEnergy = 0.0f;
    int m_nAnnealSteps = 0;
    int m_nRelaxSweeps = 0;
    int m_nState = StateIdle;
    float m_fTemperature = 0.0f;
    float m_fStepX = 0.0f;
    float m_fStepY = 0.0f;
    float m_startX[MAX_ELECTRONS] = {};
    float m_startY[MAX_ELECTRONS] = {};
    float m_saveX[MAX_ELECTRONS] = {};
    float m_saveY[MAX_ELECTRONS] = {};
    int m_nTrial = 0;
    float m_fCurrentEnergy = 0.0f;
    float m_fCoolingFactor = 0.0f;
    float m_fDeltaOverT = 0.0f;
    float m_fAcceptProb = 0.0f;
    float m_fAcceptRatio = 0.0f;
    int m_nTrials = 0;
    int m_nUphill = 0;
    int m_nAccepted = 0;
    int m_nTried = 0;
    int m_bStepComplete = 0;
    float m_fMaxDisplacement = 0.0f;
    int m_bGaussSeidel = 0;
    int m_bOverRelax = 0;
    int m_bGridsBuilt = 0;
    float m_relaxGridA[kCoarseCells] = {};
    float m_relaxGridB[kCoarseCells] = {};
    float m_fChangeSum = 0.0f;
    int m_nFinishupPass = 0;
    std::int16_t m_nFinishupCount = 0;
    int m_nRelaxPasses = 0;

    // Beyond the data model: the mean change of the last relaxation step (the
    // value compared with the tolerance), shown as progress and printed by the
    // command line.
    float m_fMeanChange = 0.0f;

    // The exact solution of the last source grid solved, kept for the next
    // relaxation of the same charges.
    ExactSolutionCache m_exactSolutions;
    // Beyond the data model: the source grid as the relaxation built it, kept
    // apart from m_coarseGrid (which the published potential overwrites after
    // every step). Its cells at 1.0 are the electrons' blocks, the cells the
    // sweeps hold fixed.
    float m_sourceGrid[kCoarseCells] = {};

private:
    // 15-bit numbers from the high bits of a Mersenne Twister: the standard
    // fixes its sequence (that of std::mt19937), so a seed gives the same run
    // on every machine.
    CMersenneTwister m_generator;
};
