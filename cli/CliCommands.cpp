#include "cli/CliCommands.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include <charconv>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string_view>
#include <utility>

#include "cli/CliPictures.h"
#include "core/io/AtomicFile.h"
#include "core/io/IscFile.h"
#include "core/model/ChargeSystem.h"

namespace {

constexpr const char* kProgram = "ionoscape-cli: ";

// Nine significant digits, whatever the process locale.
std::string Number(double v) {
    char buf[40];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 9);
    return std::string(buf, r.ptr);
}

// A file to write once the run has succeeded.
struct PendingOutput {
    std::string path;
    std::string bytes;  // for every kind but .isc
    bool isIsc = false;
    const float* x = nullptr;  // for .isc
    const float* y = nullptr;
    int n = 0;
};

class Run {
public:
    Run(const CliOptions& options, std::ostream& out, std::ostream& err) : m_o(options), m_out(out), m_err(err) {}

    int Execute() {
        if (!CheckOutputFolders()) return kExitFileError;
        m_system = m_o.seed ? std::make_unique<CChargeSystem>(*m_o.seed) : std::make_unique<CChargeSystem>();
        bool ok = false;
        switch (m_o.command) {
        case CliCommand::Generate: ok = Generate(); break;
        case CliCommand::Energy: ok = Energy(); break;
        case CliCommand::Anneal: ok = Anneal(); break;
        case CliCommand::Relax: ok = Relax(); break;
        default: break;
        }
        if (!ok) return kExitFileError;
        for (const PendingOutput& p : m_outputs)
            if (!Write(p)) return kExitFileError;
        m_out << m_report;
        return kExitOk;
    }

private:
    bool Fail(const std::string& message) {
        m_err << kProgram << message << '\n';
        return false;
    }

    // Refuses at once what could only fail after a long run: an output whose
    // folder does not exist, or whose name a folder already has.
    bool CheckOutputFolders() {
        for (const std::string* path :
             {&m_o.output, &m_o.potentialCsv, &m_o.fieldCsv, &m_o.potentialPng, &m_o.fieldPng}) {
            if (path->empty()) continue;
            const std::filesystem::path folder = std::filesystem::path(*path).parent_path();
            std::error_code ec;
            if (!folder.empty() && !std::filesystem::is_directory(folder, ec))
                return Fail(*path + ": cannot save: the folder " + folder.string() + " does not exist");
            if (std::filesystem::is_directory(*path, ec))
                return Fail(*path + ": cannot save: the name is taken by a folder");
        }
        return true;
    }

    bool Load(IscPositions& positions) {
        const IscResult r = ReadIscFile(m_o.inputFile, positions);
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

    void SaveIsc(const float* x, const float* y) {
        PendingOutput p;
        p.path = m_o.output;
        p.isIsc = true;
        p.x = x;
        p.y = y;
        p.n = m_system->GetElectronCount();
        m_outputs.push_back(std::move(p));
    }

    bool SaveImage(const std::string& path, const QImage& image) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "PNG")) return Fail(path + ": cannot save: the picture could not be encoded as PNG");
        m_outputs.push_back({path, std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()))});
        return true;
    }

    bool Write(const PendingOutput& p) {
        if (p.isIsc) {
            const IscResult r = WriteIscFile(p.path, p.x, p.y, p.n);
            return r.ok() || Fail(r.message);
        }
        std::string reason;
        return WriteFileAtomically(p.path, p.bytes, reason) == AtomicWrite::Written ||
               Fail(p.path + ": cannot save: " + reason);
    }

    void Report(std::string_view key, const std::string& value) { m_report += std::string(key) + ' ' + value + '\n'; }

    bool Generate() {
        ApplySettings(*m_o.electrons);
        m_system->GenerateCharges();
        SaveIsc(m_system->m_x, m_system->m_y);
        return true;
    }

    bool Energy() {
        IscPositions positions;
        if (!Load(positions)) return false;
        ApplySettings(positions.count);
        m_system->AdoptCharges(positions.x, positions.y);
        Report("energy", Number(m_system->ComputeEnergy()));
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
        Report("energy", Number(energy));
        Report("best", Number(s.m_fBestEnergy));
        Report("settled", settled ? "yes" : "no");
        if (!m_o.output.empty()) {
            if (m_o.best)
                SaveIsc(s.m_bestX, s.m_bestY);
            else
                SaveIsc(s.m_x, s.m_y);
        }
        return true;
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
        int steps = 0;
        while (steps < m_o.maxSteps && !s.m_bRelaxDone) {
            s.RelaxStep();
            ++steps;
        }
        const bool converged = s.m_bRelaxDone != 0;
        s.CalculateField();
        Report("steps", std::to_string(steps));
        Report("mean", Number(s.m_fMeanChange));
        Report("converged", converged ? "yes" : "no");

        if (!m_o.potentialCsv.empty()) m_outputs.push_back({m_o.potentialCsv, FormatGridCsv(s.m_fineGrid)});
        if (!m_o.fieldCsv.empty()) m_outputs.push_back({m_o.fieldCsv, FormatGridCsv(s.m_fieldGrid)});
        if (!m_o.potentialPng.empty() && !SaveImage(m_o.potentialPng, CliPotentialPicture(s, m_o, steps))) return false;
        if (!m_o.fieldPng.empty() && !SaveImage(m_o.fieldPng, CliFieldPicture(s, m_o, steps))) return false;
        return true;
    }

    const CliOptions& m_o;
    std::ostream& m_out;
    std::ostream& m_err;
    std::unique_ptr<CChargeSystem> m_system;
    std::vector<PendingOutput> m_outputs;
    std::string m_report;
};

}  // namespace

std::string FormatGridCsv(const float* grid) {
    std::string text;
    text.reserve(static_cast<std::size_t>(kFineCells) * 12);
    for (int y = 0; y < kFineSide; ++y) {
        for (int x = 0; x < kFineSide; ++x) {
            if (x > 0) text += ',';
            text += Number(grid[x * kFineSide + y]);
        }
        text += '\n';
    }
    return text;
}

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
