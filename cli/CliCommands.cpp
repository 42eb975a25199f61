// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliCommands.h"

#include <unistd.h>

#include <charconv>
#include <memory>
#include <ostream>
#include <string_view>
#include <utility>

#include "cli/CliOutputs.h"
#include "cli/ConvergenceLog.h"
#include "cli/LabCommands.h"
#include "cli/PictureLoader.h"
#include "cli/PolishCommand.h"
#include "core/io/GridCsv.h"
#include "core/io/IscFile.h"
#include "core/io/OutputSet.h"
#include "core/io/QuotedText.h"
#include "core/field/FineGrid.h"
#include "core/field/Relaxation.h"
#include "core/field/SolverRun.h"
#include "core/io/StageBlock.h"
#include "core/model/BestKnownEnergies.h"
#include "core/model/ChargeSystem.h"
#include "core/model/ElectronCount.h"
#include "core/model/Survey.h"
#include "core/settings/StageSettings.h"

namespace {

// Runs one parsed command and turns its outcome into an exit status. Output names are checked
// first; then a simulation is created and the command's handler loads or generates what it needs,
// computes, and queues file contents in one output set and result lines in a report. A handler
// that fails has already printed its reason, and nothing it queued is written. Handlers apply the
// settings before they place electrons, because the electron count travels with the settings and
// not with the positions.
constexpr const char* kProgram = "ionoscape-cli: ";

// Serves a single Execute: the queued outputs, the report and the file's settings build up in
// members that nothing clears between commands.
class Run {
public:
    Run(const CliOptions& options, std::ostream& out, std::ostream& err) : m_o(options), m_out(out), m_err(err) {}

    int Execute() {
        // Every output is checked before any work, so a name that cannot be
        // used is refused at once rather than after a long run.
        for (const RequestedOutput& output : RequestedOutputs(m_o))
            m_outputs.Add(output.option, output.path, output.mayReplaceInput);
        // The input is registered before CheckTargets runs, so that the check knows it along with
        // every requested output.
        if (!m_o.inputFile.empty()) m_outputs.SetInput(m_o.inputFile);
        std::string problem;
        switch (m_outputs.CheckTargets(problem)) {
        case OutputSet::Check::Ok: break;
        // A clash between names is a mistake in the command line and ends with the usage status; a
        // name that cannot be used ends with the file status, like a failed read or write.
        case OutputSet::Check::Clash: Fail(std::string(CommandName(m_o.command)) + ": " + problem); return kExitUsage;
        case OutputSet::Check::Unusable: Fail(problem); return kExitFileError;
        }

        // Without --seed the default constructor settles the random sequence. Anneal may replace
        // this object once it has read a seed from the file.
        m_system = m_o.seed ? std::make_unique<CChargeSystem>(*m_o.seed) : std::make_unique<CChargeSystem>();
        bool ok = false;
        switch (m_o.command) {
        case CliCommand::Generate: ok = Generate(); break;
        case CliCommand::Energy: ok = Energy(); break;
        case CliCommand::Anneal: ok = Anneal(); break;
        case CliCommand::Relax: ok = Relax(); break;
        case CliCommand::Exact: ok = Exact(); break;
        case CliCommand::Polish: ok = Polish(); break;
        case CliCommand::Race: ok = Race(); break;
        case CliCommand::SweepOmega: ok = SweepOmega(); break;
        case CliCommand::Survey: ok = Survey(); break;
        // RunCli answers Help and Version before a Run exists. A command without a case here
        // leaves ok false and ends with the file status.
        default: break;
        }
        // The handler has printed its message through Fail, so none is added here. Returning
        // before WriteAll also drops the report gathered so far.
        if (!ok) return kExitFileError;
        // The results are printed only once every output is in place.
        if (!m_outputs.WriteAll(m_out, m_err, problem)) {
            Fail(problem);
            return kExitFileError;
        }
        m_out << m_report;
        return kExitOk;
    }

private:
    // The result is false in every case, so callers can print and give up in one expression, as in
    // "return r.ok() || Fail(r.message)", where Fail runs only if the read failed.
    bool Fail(const std::string& message) {
        m_err << kProgram << message << '\n';
        return false;
    }

    // "-" reads standard input; any other name must be a regular file. The
    // settings the file carries are kept in m_stage.
    bool Load(IscPositions& positions) {
        if (m_o.inputFile == "-") {
            const IscResult r = ReadIscStream(STDIN_FILENO, "standard input", positions, m_stage);
            return r.ok() || Fail(r.message);
        }
        const IscResult r = ReadIscFile(m_o.inputFile, positions, m_stage);
        // A pipe or device given by name ends here, and the hint tells the user how its data can
        // still be read.
        if (r.status == IscStatus::NotRegularFile) return Fail(r.message + "; - reads standard input");
        return r.ok() || Fail(r.message);
    }

    // Settings as Open leaves them for the file read (File New's where there
    // is none or it carries none), with the electron count of this run; an
    // option given on the command line wins over the file. The two options
    // keep their start-up values but automatic cooling, which the run
    // chooses: on unless the file or --no-auto-cooling turns it off.
    void ApplySettings(int electrons) {
        CChargeSettings& s = *m_system->m_pSettings;
        // The file's settings go in first, so that the options below can override them one by one.
        ApplyStage(m_stage, electrons, s);
        // Given asks whether the option was typed. Testing the value instead would let an option's
        // default overwrite what the file carries.
        if (m_o.Given("--walls")) s.SetWallCharges(m_o.walls.top, m_o.walls.bottom, m_o.walls.left, m_o.walls.right);
        // The setter takes all three values at once, so an option that was not typed passes the
        // current value back. With --trials alone, the cooling factor and the step ratio stay as
        // ApplyStage left them.
        s.SetAnnealing(m_o.Given("--cooling") ? m_o.coolingFactor : s.m_fCoolingFactor,
                       m_o.Given("--trials") ? m_o.trialsPerTemp : s.m_nTrialsPerTemp,
                       m_o.Given("--ratio") ? m_o.tempStepRatio : s.m_nTempStepRatio);
        s.SetRelaxation(m_o.Given("--method") ? m_o.method : s.m_nMethod,
                        m_o.Given("--finishup") ? m_o.finishupIterations : s.m_nFinishupIterations,
                        m_o.Given("--tolerance") ? m_o.tolerance : s.m_fTolerance);
        // Either side can turn cooling off and neither can turn it back on: a file that says off
        // stays off without any option, and a file that says nothing counts as on.
        s.m_bAutoCooling = m_o.autoCooling && m_stage.autoCooling.value_or(true) ? 1 : 0;
    }

    // Positions no file could hold are refused, so every file written opens
    // again. With --with-settings the settings of the run follow them, with
    // whatever else the file read carried (a lesson's text, its seed).
    bool SaveIsc(const float* x, const float* y) {
        // The count comes from the system, not from the caller, so ApplySettings must have run and
        // x and y must hold that many values.
        const int n = m_system->GetElectronCount();
        if (const std::string problem = IscSaveProblem(x, y, n); !problem.empty())
            return Fail(QuotedPath(m_o.output) + ": " + problem);
        if (!m_o.withSettings) {
            m_outputs.SetBytes("-o", FormatIsc(x, y, n));
            return true;
        }
        // The settings in force, and the lesson's keys of the file read.
        StageSettings stage = StageOfSettings(*m_system->m_pSettings);
        // The settings object does not supply these keys here, so they are copied from what Load
        // kept. The rest comes from the settings in force, which options may have changed since
        // the file was read.
        stage.title = m_stage.title;
        stage.text = m_stage.text;
        stage.seed = m_stage.seed;
        stage.open = m_stage.open;
        if (const std::string problem = StageSaveProblem(stage); !problem.empty())
            return Fail(QuotedPath(m_o.output) + ": " + problem);
        m_outputs.SetBytes("-o", FormatIscWithStage(x, y, n, stage));
        return true;
    }

    // The picture is encoded in memory and queued under its option's name. Callers pass fine for
    // the exact potential and coarse for the error and residual maps; the potential and field maps
    // of a relaxation pass neither.
    bool SavePicture(const char* option, const std::string& path, PictureMap map, int steps,
                     const float* fine = nullptr, const double* coarse = nullptr) {
        const PictureRequest request{map, m_system.get(), &m_o, steps, fine, coarse};
        std::string png, problem;
        if (!WritePicture(request, png, problem)) return Fail(QuotedPath(path) + ": cannot save: " + problem);
        m_outputs.SetBytes(option, std::move(png));
        return true;
    }

    // Lines are only collected here. Execute prints them after the files are written, so a command
    // that fails late prints no partial results.
    void Report(std::string_view key, const std::string& value) { m_report += std::string(key) + ' ' + value + '\n'; }

    // The electron count is dereferenced without a test, so the parser must have required it. No
    // file is read, which leaves m_stage empty.
    bool Generate() {
        ApplySettings(*m_o.electrons);
        m_system->GenerateCharges();
        return SaveIsc(m_system->m_x, m_system->m_y);
    }

    bool Energy() {
        IscPositions positions;
        if (!Load(positions)) return false;
        ApplySettings(positions.count);
        m_system->AdoptCharges(positions.x, positions.y);
        Report("energy", NineDigits(m_system->ComputeEnergy()));
        // The lookup uses the walls in force, whether they came from the file or from --walls.
        // Without an entry for these walls and this count the line is simply left out.
        if (const BestKnownEntry* best = FindBestKnown(m_system->m_pSettings->Walls(), positions.count))
            Report("best-known", NineDigits(best->energy));
        return true;
    }

    bool Anneal() {
        if (m_o.electrons) {
            ApplySettings(*m_o.electrons);
            m_system->GenerateCharges();
        } else {
            IscPositions positions;
            // The replacement has to happen before ApplySettings and AdoptCharges, since a new
            // system holds neither the settings nor the electrons given to the old one.
            if (!Load(positions)) return false;
            // A seed the file carries makes its run the one --seed would give;
            // --seed wins.
            if (!m_o.seed && m_stage.seed) m_system = std::make_unique<CChargeSystem>(*m_stage.seed);
            ApplySettings(positions.count);
            m_system->AdoptCharges(positions.x, positions.y);
        }
        // Bound only now, because the branch above may have destroyed the system that Execute
        // made.
        CChargeSystem& s = *m_system;
        // Cleared so that the loop depends on what the steps themselves find.
        s.m_bAnnealDone = 0;
        int steps = 0;
        while (steps < m_o.maxSteps && !s.m_bAnnealDone) {
            s.AnnealStep();
            ++steps;
        }
        // Read from the flag and not from the step count: a run that settles on its very last
        // allowed step still reports yes.
        const bool settled = s.m_bAnnealDone != 0;
        // The energy of the positions held now: after a rejected trial
        // m_fEnergy holds the rejected arrangement's.
        const float energy = s.ComputeEnergy();
        Report("steps", std::to_string(steps));
        Report("energy", NineDigits(energy));
        Report("best", NineDigits(s.m_fBestEnergy));
        Report("settled", settled ? "yes" : "no");
        if (m_o.output.empty()) return true;
        // With --best the saved arrangement belongs to the "best" line of the report, otherwise to
        // the "energy" line.
        return m_o.best ? SaveIsc(s.m_bestX, s.m_bestY) : SaveIsc(s.m_x, s.m_y);
    }

    // Methods 0 to 2 at their own factor and rule relax through the
    // simulation, exactly as they always have; every other choice through the
    // method lab's stepping front.
    bool RelaxesAsTheSimulation() const {
        // The factor is narrowed to float before the comparison, so a typed value that rounds to
        // kClassicOmega counts as the classic one. No factor at all counts as classic too.
        return SolverIsClassic(m_o.solver) && m_o.stop == StopRule::Change &&
               (!m_o.omega || static_cast<float>(*m_o.omega) == kClassicOmega);
    }

    bool Relax() {
        // Decided before anything is loaded, because RelaxByMethod loads the input itself and
        // standard input can be read only once.
        if (!RelaxesAsTheSimulation()) return RelaxByMethod();
        IscPositions positions;
        if (!Load(positions)) return false;
        ApplySettings(positions.count);
        CChargeSystem& s = *m_system;
        // The first step builds fresh grids and takes its sweep order from the
        // method in the settings.
        s.AdoptCharges(positions.x, positions.y);
        s.m_bRelaxDone = 0;
        // The exact solution of the grid that first step builds.
        const ExactSolution* exact = m_o.exact || WantsErrorGrid() ? &s.ExactSolutionOfCharges() : nullptr;
        // An error map needs the exact solution as well, but only --exact hands it to the log.
        ConvergenceLog log(m_o.exact ? exact : nullptr);
        int steps = 0;
        while (steps < m_o.maxSteps && !s.m_bRelaxDone) {
            s.RelaxStep();
            ++steps;
            if (!m_o.convergenceCsv.empty()) log.Record(steps, s.m_fMeanChange, s.m_coarseGrid);
        }
        const bool converged = s.m_bRelaxDone != 0;
        // Must follow the last step, so that the field grid written below belongs to the final
        // potential.
        s.CalculateField();
        Report("steps", std::to_string(steps));
        Report("mean", NineDigits(s.m_fMeanChange));
        Report("converged", converged ? "yes" : "no");
        if (m_o.exact) {
            const PotentialError error = exact->ErrorOf(s.m_coarseGrid);
            Report("max-error", NineDigits(error.largest));
            Report("mean-error", NineDigits(error.mean));
        }

        return WriteRelaxMaps(steps, log, s.m_sourceGrid, exact);
    }

    // Both relaxations use this test to decide whether to fetch the exact solution, and
    // WriteRelaxMaps uses it before dereferencing the pointer. A new output that needs the error
    // must be added here, or it would meet a null pointer.
    bool WantsErrorGrid() const { return !m_o.errorCsv.empty() || !m_o.errorPng.empty(); }

    // The maps and the log of a relaxation, from the published grids; the
    // source grid holds the cells the relaxation held, `exact` is needed for
    // the error's outputs only.
    bool WriteRelaxMaps(int steps, const ConvergenceLog& log, const float* source, const ExactSolution* exact) {
        const CChargeSystem& s = *m_system;
        // One buffer serves the error and then the residual. That works because the CSV text and
        // the PNG bytes are finished before the next map overwrites it.
        std::vector<double> grid(kCoarseCells);
        if (WantsErrorGrid()) {
            ErrorGrid(s.m_coarseGrid, *exact, grid.data());
            if (!m_o.errorCsv.empty()) m_outputs.SetBytes("--error-csv", FormatCoarseGridCsv(grid.data()));
            if (!m_o.errorPng.empty() &&
                !SavePicture("--error-png", m_o.errorPng, PictureMap::Error, steps, nullptr, grid.data()))
                return false;
        }
        if (!m_o.residualCsv.empty() || !m_o.residualPng.empty()) {
            ResidualGrid(s.m_coarseGrid, source, grid.data());
            if (!m_o.residualCsv.empty()) m_outputs.SetBytes("--residual-csv", FormatCoarseGridCsv(grid.data()));
            if (!m_o.residualPng.empty() &&
                !SavePicture("--residual-png", m_o.residualPng, PictureMap::Residual, steps, nullptr, grid.data()))
                return false;
        }
        // The potential is written from the fine grid, while the error and residual maps above are
        // computed on the coarse one.
        if (!m_o.potentialCsv.empty()) m_outputs.SetBytes("--potential-csv", FormatGridCsv(s.m_fineGrid));
        if (!m_o.fieldCsv.empty()) m_outputs.SetBytes("--field-csv", FormatGridCsv(s.m_fieldGrid));
        if (!m_o.convergenceCsv.empty()) m_outputs.SetBytes("--convergence-csv", log.Csv());
        if (!m_o.potentialPng.empty() &&
            !SavePicture("--potential-png", m_o.potentialPng, PictureMap::Potential, steps))
            return false;
        if (!m_o.fieldPng.empty() && !SavePicture("--field-png", m_o.fieldPng, PictureMap::Field, steps)) return false;
        return true;
    }

    // The source grid of the file's charges, with the settings of this run.
    bool LoadSource(std::vector<float>& source) {
        IscPositions positions;
        if (!Load(positions)) return false;
        ApplySettings(positions.count);
        m_system->AdoptCharges(positions.x, positions.y);
        // Sized first, because BuildSourceGrid gets only a bare pointer and cannot make room
        // itself.
        source.resize(kCoarseCells);
        BuildSourceGrid(m_system->m_x, m_system->m_y, ElectronsInUse(positions.count), m_o.walls, source.data());
        return true;
    }

    bool RelaxByMethod() {
        std::vector<float> source;
        if (!LoadSource(source)) return false;
        CChargeSystem& s = *m_system;
        // The error stop rule needs the exact solution in every step, so it is fetched even when
        // no error output was asked for.
        const ExactSolution* exact =
            m_o.exact || m_o.stop == StopRule::Error || WantsErrorGrid() ? &s.ExactSolutionOfCharges() : nullptr;
        SolverRun run(m_o.solver, m_o.omega.value_or(kDefaultOmega), source.data());
        ConvergenceLog log(m_o.exact ? exact : nullptr);
        bool reached = false;
        // The loop ends when the stop rule holds, the step limit is reached or the run stalls.
        // Only the first counts as converged.
        while (run.Steps() < m_o.maxSteps && !reached) {
            run.Step();
            reached = StopRuleHolds(m_o.stop, m_o.tolerance, run.MeanChange(), run.Published(), source.data(), exact);
            if (!m_o.convergenceCsv.empty()) log.Record(run.Steps(), run.MeanChange(), run.Published());
            // Tested last, so the stalling step is still logged, and a step that meets the stop
            // rule counts as reached even if the run stalls on it.
            if (Stalled(run)) break;
        }
        // Extra iterations follow only a met stop rule; a run that stalled or ran out of steps is
        // published as it stands.
        if (reached) run.FinishUp(m_o.finishupIterations);
        // The solver keeps its own grid, while the maps are written from the system's. Copying,
        // refining and deriving the field must keep this order, as each starts from the result
        // before it.
        for (int p = 0; p < kCoarseCells; ++p) s.m_coarseGrid[p] = run.Published()[p];
        ::InterpolateFine(s.m_coarseGrid, s.m_fineGrid);
        s.m_fMeanChange = run.MeanChange();
        s.CalculateField();
        Report("steps", std::to_string(run.Steps()));
        if (!SolverIsClassic(m_o.solver)) Report("sweeps", std::to_string(run.Sweeps()));
        Report("mean", NineDigits(run.MeanChange()));
        // Measured on the published grid after any finish-up, so it can differ from the value that
        // ended the loop.
        if (m_o.stop == StopRule::Residual)
            Report("max-residual", NineDigits(LargestResidual(run.Published(), source.data())));
        Report("converged", reached ? "yes" : "no");
        if (m_o.exact) {
            const PotentialError error = exact->ErrorOf(s.m_coarseGrid);
            Report("max-error", NineDigits(error.largest));
            Report("mean-error", NineDigits(error.mean));
        }
        // The local source grid is passed because the run relaxed against it; this path takes no
        // RelaxStep to build the system's own.
        return WriteRelaxMaps(run.Steps(), log, source.data(), exact);
    }

    // Needs only the source grid and the options. Its whole result is report text, and no file is
    // queued.
    bool Race() {
        std::vector<float> source;
        if (!LoadSource(source)) return false;
        m_report += RaceReport(source.data(), m_o);
        return true;
    }

    bool SweepOmega() {
        std::vector<float> source;
        if (!LoadSource(source)) return false;
        m_report += SweepOmegaReport(source.data(), m_o);
        return true;
    }

    bool Survey() {
        SurveySettings settings;
        if (m_o.electrons) {
            settings.electrons = *m_o.electrons;
        } else {
            IscPositions positions;
            if (!Load(positions)) return false;
            // Only the number of electrons is taken from the file's contents here; its positions
            // are not handed to the survey.
            settings.electrons = positions.count;
        }
        settings.walls = m_o.walls;
        settings.coolingFactor = m_o.coolingFactor;
        settings.trialsPerTemp = m_o.trialsPerTemp;
        settings.tempStepRatio = m_o.tempStepRatio;
        settings.autoCooling = m_o.autoCooling;
        settings.maxAnnealSteps = m_o.maxSteps;
        // Without --seed the seeds start from 0, so a repeated survey begins with the same one.
        settings.firstSeed = m_o.seed.value_or(0u);
        const std::vector<SurveyRun> runs = RunSurvey(settings, m_o.runs, ThreadsToUse(m_o));
        const SurveySummary summary = Summarise(runs);
        m_report += SurveyReport(summary, runs);
        // A negative index means there is no lowest run to save. The report still stands, so the
        // command succeeds, and the index below is known to be valid for the unsigned cast.
        if (m_o.output.empty() || summary.lowestRun < 0) return true;
        // The survey ran from its own settings structure, so the system learns the electron count
        // only here. SaveIsc reads it from there.
        ApplySettings(settings.electrons);
        const SurveyRun& best = runs[static_cast<std::size_t>(summary.lowestRun)];
        return SaveIsc(best.x.data(), best.y.data());
    }

    // The exact potential of the file's charges, published as a relaxation
    // publishes its own, without relaxing.
    bool Exact() {
        IscPositions positions;
        if (!Load(positions)) return false;
        ApplySettings(positions.count);
        m_system->AdoptCharges(positions.x, positions.y);
        float* const fine = m_system->m_fineGrid;
        // Written straight into the system's fine grid, the one a relaxation fills, so the CSV and
        // the picture share the same values.
        m_system->ExactSolutionOfCharges().ToFine(fine);
        if (!m_o.potentialCsv.empty()) m_outputs.SetBytes("--potential-csv", FormatGridCsv(fine));
        // Without a picture path the command has succeeded and SavePicture is never called. The
        // step count is 0 because nothing was relaxed.
        return m_o.potentialPng.empty() ||
               SavePicture("--potential-png", m_o.potentialPng, PictureMap::ExactPotential, 0, fine);
    }

    bool Polish() {
        IscPositions positions;
        if (!Load(positions)) return false;
        ApplySettings(positions.count);
        m_system->AdoptCharges(positions.x, positions.y);
        // The system is passed itself, so the save below takes the positions it holds afterwards.
        const PolishOutcome outcome = PolishAndReport(*m_system);
        if (!outcome.refusal.empty()) return Fail(QuotedPath(m_o.inputFile) + ": " + outcome.refusal);
        // A note does not fail the command. It goes to the error stream at once, while the report
        // waits for the files.
        if (!outcome.note.empty()) m_err << kProgram << "polish: " << outcome.note << '\n';
        m_report += outcome.report;
        return m_o.output.empty() || SaveIsc(m_system->m_x, m_system->m_y);
    }

    // Held by reference, so the options and both streams must outlive this object.
    const CliOptions& m_o;
    std::ostream& m_out;
    std::ostream& m_err;
    std::unique_ptr<CChargeSystem> m_system;
    OutputSet m_outputs;
    std::string m_report;
    StageSettings m_stage;  // what the file read carries besides its positions
};

}  // namespace

int RunCli(const CliOptions& options, std::ostream& out, std::ostream& err) {
    switch (options.command) {
    case CliCommand::Help: out << HelpText(options.helpTopic); return kExitOk;
    case CliCommand::Version: out << VersionText(); return kExitOk;
    // The temporary Run lives until Execute returns, which is as long as its references are
    // needed.
    default: return Run(options, out, err).Execute();
    }
}

int CliMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const CliParseResult parsed = ParseCommandLine(args);
    // Nothing has been opened or created yet, so a bad command line costs only this message.
    if (!parsed.ok) {
        err << kProgram << parsed.error << '\n';
        return kExitUsage;
    }
    return RunCli(parsed.options, out, err);
}
