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
#include "cli/PictureLoader.h"
#include "cli/PolishCommand.h"
#include "core/io/GridCsv.h"
#include "core/io/IscFile.h"
#include "core/io/OutputSet.h"
#include "core/io/QuotedText.h"
#include "core/model/ChargeSystem.h"

namespace {

constexpr const char* kProgram = "ionoscape-cli: ";

class Run {
public:
    Run(const CliOptions& options, std::ostream& out, std::ostream& err) : m_o(options), m_out(out), m_err(err) {}

    int Execute() {
        // Every output is checked before any work, so a name that cannot be
        // used is refused at once rather than after a long run.
        for (const RequestedOutput& output : RequestedOutputs(m_o))
            m_outputs.Add(output.option, output.path, output.mayReplaceInput);
        if (!m_o.inputFile.empty()) m_outputs.SetInput(m_o.inputFile);
        std::string problem;
        switch (m_outputs.CheckTargets(problem)) {
        case OutputSet::Check::Ok: break;
        case OutputSet::Check::Clash: Fail(std::string(CommandName(m_o.command)) + ": " + problem); return kExitUsage;
        case OutputSet::Check::Unusable: Fail(problem); return kExitFileError;
        }

        m_system = m_o.seed ? std::make_unique<CChargeSystem>(*m_o.seed) : std::make_unique<CChargeSystem>();
        bool ok = false;
        switch (m_o.command) {
        case CliCommand::Generate: ok = Generate(); break;
        case CliCommand::Energy: ok = Energy(); break;
        case CliCommand::Anneal: ok = Anneal(); break;
        case CliCommand::Relax: ok = Relax(); break;
        case CliCommand::Exact: ok = Exact(); break;
        case CliCommand::Polish: ok = Polish(); break;
        default: break;
        }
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
    bool Fail(const std::string& message) {
        m_err << kProgram << message << '\n';
        return false;
    }

    // "-" reads standard input; any other name must be a regular file.
    bool Load(IscPositions& positions) {
        if (m_o.inputFile == "-") {
            const IscResult r = ReadIscStream(STDIN_FILENO, "standard input", positions);
            return r.ok() || Fail(r.message);
        }
        const IscResult r = ReadIscFile(m_o.inputFile, positions);
        if (r.status == IscStatus::NotRegularFile) return Fail(r.message + "; - reads standard input");
        return r.ok() || Fail(r.message);
    }

    // Settings as File New leaves them, with the electron count and the walls
    // of this run; the two options keep their start-up values but automatic
    // cooling, which the run chooses.
    void ApplySettings(int electrons) {
        CChargeSettings& s = *m_system->m_pSettings;
        s.ApplyNewDefaults(electrons);
        s.SetWallCharges(m_o.walls.top, m_o.walls.bottom, m_o.walls.left, m_o.walls.right);
        s.SetAnnealing(m_o.coolingFactor, m_o.trialsPerTemp, m_o.tempStepRatio);
        s.SetRelaxation(m_o.method, m_o.finishupIterations, m_o.tolerance);
        s.m_bAutoCooling = m_o.autoCooling ? 1 : 0;
    }

    // Positions no file could hold are refused, so every file written opens again.
    bool SaveIsc(const float* x, const float* y) {
        const int n = m_system->GetElectronCount();
        if (const std::string problem = IscSaveProblem(x, y, n); !problem.empty())
            return Fail(QuotedPath(m_o.output) + ": " + problem);
        m_outputs.SetBytes("-o", FormatIsc(x, y, n));
        return true;
    }

    bool SavePicture(const char* option, const std::string& path, PictureMap map, int steps,
                     const float* fine = nullptr) {
        const PictureRequest request{map, m_system.get(), &m_o, steps, fine};
        std::string png, problem;
        if (!WritePicture(request, png, problem)) return Fail(QuotedPath(path) + ": cannot save: " + problem);
        m_outputs.SetBytes(option, std::move(png));
        return true;
    }

    void Report(std::string_view key, const std::string& value) { m_report += std::string(key) + ' ' + value + '\n'; }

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
        return true;
    }

    bool Anneal() {
        if (m_o.electrons) {
            ApplySettings(*m_o.electrons);
            m_system->GenerateCharges();
        } else {
            IscPositions positions;
            if (!Load(positions)) return false;
            ApplySettings(positions.count);
            m_system->AdoptCharges(positions.x, positions.y);
        }
        CChargeSystem& s = *m_system;
        s.m_bAnnealDone = 0;
        int steps = 0;
        while (steps < m_o.maxSteps && !s.m_bAnnealDone) {
            s.AnnealStep();
            ++steps;
        }
        const bool settled = s.m_bAnnealDone != 0;
        // The energy of the positions held now: after a rejected trial
        // m_fEnergy holds the rejected arrangement's.
        const float energy = s.ComputeEnergy();
        Report("steps", std::to_string(steps));
        Report("energy", NineDigits(energy));
        Report("best", NineDigits(s.m_fBestEnergy));
        Report("settled", settled ? "yes" : "no");
        if (m_o.output.empty()) return true;
        return m_o.best ? SaveIsc(s.m_bestX, s.m_bestY) : SaveIsc(s.m_x, s.m_y);
    }

    bool Relax() {
        IscPositions positions;
        if (!Load(positions)) return false;
        ApplySettings(positions.count);
        CChargeSystem& s = *m_system;
        // The first step builds fresh grids and takes its sweep order from the
        // method in the settings.
        s.AdoptCharges(positions.x, positions.y);
        s.m_bRelaxDone = 0;
        // The exact solution of the grid that first step builds.
        const ExactSolution* exact = m_o.exact ? &s.ExactSolutionOfCharges() : nullptr;
        ConvergenceLog log(exact);
        int steps = 0;
        while (steps < m_o.maxSteps && !s.m_bRelaxDone) {
            s.RelaxStep();
            ++steps;
            if (!m_o.convergenceCsv.empty()) log.Record(steps, s.m_fMeanChange, s.m_coarseGrid);
        }
        const bool converged = s.m_bRelaxDone != 0;
        s.CalculateField();
        Report("steps", std::to_string(steps));
        Report("mean", NineDigits(s.m_fMeanChange));
        Report("converged", converged ? "yes" : "no");
        if (exact != nullptr) {
            const PotentialError error = exact->ErrorOf(s.m_coarseGrid);
            Report("max-error", NineDigits(error.largest));
            Report("mean-error", NineDigits(error.mean));
        }

        if (!m_o.potentialCsv.empty()) m_outputs.SetBytes("--potential-csv", FormatGridCsv(s.m_fineGrid));
        if (!m_o.fieldCsv.empty()) m_outputs.SetBytes("--field-csv", FormatGridCsv(s.m_fieldGrid));
        if (!m_o.convergenceCsv.empty()) m_outputs.SetBytes("--convergence-csv", log.Csv());
        if (!m_o.potentialPng.empty() &&
            !SavePicture("--potential-png", m_o.potentialPng, PictureMap::Potential, steps))
            return false;
        if (!m_o.fieldPng.empty() && !SavePicture("--field-png", m_o.fieldPng, PictureMap::Field, steps)) return false;
        return true;
    }

    // The exact potential of the file's charges, published as a relaxation
    // publishes its own, without relaxing.
    bool Exact() {
        IscPositions positions;
        if (!Load(positions)) return false;
        ApplySettings(positions.count);
        m_system->AdoptCharges(positions.x, positions.y);
        float* const fine = m_system->m_fineGrid;
        m_system->ExactSolutionOfCharges().ToFine(fine);
        if (!m_o.potentialCsv.empty()) m_outputs.SetBytes("--potential-csv", FormatGridCsv(fine));
        return m_o.potentialPng.empty() ||
               SavePicture("--potential-png", m_o.potentialPng, PictureMap::ExactPotential, 0, fine);
    }

    bool Polish() {
        IscPositions positions;
        if (!Load(positions)) return false;
        ApplySettings(positions.count);
        m_system->AdoptCharges(positions.x, positions.y);
        const PolishOutcome outcome = PolishAndReport(*m_system);
        if (!outcome.refusal.empty()) return Fail(QuotedPath(m_o.inputFile) + ": " + outcome.refusal);
        if (!outcome.note.empty()) m_err << kProgram << "polish: " << outcome.note << '\n';
        m_report += outcome.report;
        return m_o.output.empty() || SaveIsc(m_system->m_x, m_system->m_y);
    }

    const CliOptions& m_o;
    std::ostream& m_out;
    std::ostream& m_err;
    std::unique_ptr<CChargeSystem> m_system;
    OutputSet m_outputs;
    std::string m_report;
};

}  // namespace

int RunCli(const CliOptions& options, std::ostream& out, std::ostream& err) {
    switch (options.command) {
    case CliCommand::Help: out << HelpText(options.helpTopic); return kExitOk;
    case CliCommand::Version: out << VersionText(); return kExitOk;
    default: return Run(options, out, err).Execute();
    }
}

int CliMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const CliParseResult parsed = ParseCommandLine(args);
    if (!parsed.ok) {
        err << kProgram << parsed.error << '\n';
        return kExitUsage;
    }
    return RunCli(parsed.options, out, err);
}
