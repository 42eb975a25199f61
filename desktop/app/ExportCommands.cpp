// SPDX-License-Identifier: GPL-3.0-or-later
// Export Data and Export Picture: the active window's numbers or picture to a
// file of the user's choice. They change nothing in the program and list
// nothing as recent. They ask before replacing a file, never replace the
// configuration file last opened or saved, and a failure says what was not
// exported, where, and why.
#include <QCoreApplication>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>

#include "core/display/Caption.h"
#include "core/field/Grid.h"
#include "core/io/AtomicFile.h"
#include "core/io/GridCsv.h"
#include "core/io/OutputTarget.h"
#include "core/model/ChargeSystem.h"
#include "desktop/app/ChargeApp.h"
#include "desktop/app/FileMessages.h"
#include "desktop/app/MainFrame.h"
#include "desktop/app/RelaxationRun.h"
#include "desktop/common/UserPrompts.h"
#include "desktop/views/MapView.h"
#include "desktop/views/PotentialView.h"
#include "render/MapPicture.h"

namespace {

// The largest scale offered: 8 pixels a cell, a 1616-pixel square.
constexpr int kMaxExportScale = 8;

// The picture's one line: what made the map.
std::string CaptionOf(const CChargeSystem& system, const CRelaxationRun& relaxation) {
    CaptionFacts facts;
    facts.electrons = system.GetElectronCount();
    facts.walls = system.m_pSettings->Walls();
    facts.method = relaxation.MethodOfRun();
    facts.omega = float(relaxation.OmegaOfRun());
    facts.steps = relaxation.StepsThisRun();
    facts.meanChange = system.m_fMeanChange;
    return CaptionText(facts);
}

// The electrons' positions, a line "x,y" each, in their order.
std::string PositionsCsv(const CChargeSystem& system) {
    std::string text;
    // There is no heading line, so three electrons give three lines and none gives an empty text.
    for (int i = 0; i < system.GetElectronCount(); ++i)
        text += NineDigits(system.m_x[i]) + ',' + NineDigits(system.m_y[i]) + '\n';
    return text;
}

// The texts of these commands, through Qt's translation, in one context.
struct ExportCommandsText {
    Q_DECLARE_TR_FUNCTIONS(ExportCommands)
};

void ShowExportProblem(QWidget* parent, const char* caption, const QString& text) {
    UserPrompts::Current().ShowMessage(parent, ExportCommandsText::tr(caption), text, UserPrompts::Icon::Warning);
}

// The export's file, asked for with the file dialog's usual question before
// an existing file is replaced; empty on Cancel.
QString AskExportName(QWidget* parent, const char* caption, const QString& filter, const QString& suffix) {
    UserPrompts::FileRequest request{ExportCommandsText::tr(caption), filter, suffix};
    request.confirmOverwrite = true;
    return UserPrompts::Current().AskSaveFileName(parent, request);
}

// An export never replaces the configuration file last opened or saved,
// however its name is spelled: a CSV or a picture in its place would no
// longer open.
bool RefusesConfigurationFile(QWidget* parent, const char* caption, const QString& path, const QString& configuration) {
    if (configuration.isEmpty()) return false;
    if (!(RegularFileIdentityOf(FileMessages::NativePath(path)) ==
          RegularFileIdentityOf(FileMessages::NativePath(configuration))))
        return false;
    ShowExportProblem(
        parent, caption,
        ExportCommandsText::tr("%1 is the configuration file last opened or saved; the export would replace it. "
                               "Choose another name.")
            .arg(FileMessages::Quoted(path)));
    return true;
}

// Writes the export all at once; a failure names what was exported, the file
// and the reason, and leaves a file already there as it was.
bool WriteExport(QWidget* parent, const char* caption, const QString& what, const QString& path,
                 const std::string& bytes) {
    std::string reason;
    if (WriteFileAtomically(FileMessages::NativePath(path), bytes, reason) == AtomicWrite::Written) return true;
    ShowExportProblem(parent, caption,
                      ExportCommandsText::tr("Could not export %1 to %2: %3")
                          .arg(what, FileMessages::Quoted(path), QString::fromStdString(reason)));
    return false;
}

}  // namespace

bool CChargeApp::ActiveWindowKind(WindowKind& kind) const {
    const QMdiSubWindow* active = m_pMainFrame->MdiArea()->currentSubWindow();
    // Without an active window the look-up is skipped and kind keeps the caller's value, so
    // callers must test the result first.
    return active && m_pWindows->KindOf(active, kind);
}

QString CChargeApp::MapCaption() const {
    return QString::fromStdString(CaptionOf(*m_pSystem, RunOf<CRelaxationRun>()));
}

// The map the active window shows, or null.
static CMapView* ActiveMapView(const QMdiArea& area) {
    const QMdiSubWindow* active = area.currentSubWindow();
    return active ? qobject_cast<CMapView*>(active->widget()) : nullptr;
}

void CChargeApp::OnFileExportPicture() {
    WindowKind kind = WindowKind::Charges;
    if (!ActiveWindowKind(kind)) return;
    CMapView* view = ActiveMapView(*m_pMainFrame->MdiArea());
    if (!view) view = m_pWindows->FirstView(kind);
    if (!view) return;
    static constexpr char kCaption[] = QT_TRANSLATE_NOOP("ExportCommands", "Export Picture");
    const QString path = AskExportName(m_pMainFrame.get(), kCaption, ExportCommandsText::tr("Pictures (*.png *.svg)"),
                                       QStringLiteral("png"));
    if (path.isEmpty()) return;
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != QLatin1String("png") && suffix != QLatin1String("svg")) {
        ShowExportProblem(
            m_pMainFrame.get(), kCaption,
            ExportCommandsText::tr("%1: the name must end in .png or .svg, which says the picture's format")
                .arg(FileMessages::Quoted(path)));
        return;
    }
    if (RefusesConfigurationFile(m_pMainFrame.get(), kCaption, path, m_strConfigurationFile)) return;
    // The zoom on screen is offered; any whole number of pixels a cell may be
    // chosen. The picture is the window's, stale band included, captioned
    // with what its map was computed from.
    MapPicture::Options options = view->PictureOptions();
    const int offered = std::clamp(static_cast<int>(options.zoom + 0.5), 1, kMaxExportScale);
    const QString question = ExportCommandsText::tr("Pixels per grid cell (1 to 8):");
    const std::optional<int> scale = UserPrompts::Current().AskInteger(
        m_pMainFrame.get(), ExportCommandsText::tr(kCaption), question, offered, 1, kMaxExportScale);
    if (!scale) return;
    options.zoom = *scale;
    options.caption = view->Caption();
    const QByteArray bytes = suffix == QLatin1String("svg") ? MapPicture::Svg(view->Data(), options)
                                                            : MapPicture::Png(view->Data(), options);
    if (bytes.isEmpty()) {
        ShowExportProblem(m_pMainFrame.get(), kCaption,
                          ExportCommandsText::tr("Could not export the picture to %1: it could not be encoded")
                              .arg(FileMessages::Quoted(path)));
        return;
    }
    WriteExport(m_pMainFrame.get(), kCaption, ExportCommandsText::tr("the picture"), path,
                std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void CChargeApp::OnFileExportData() {
    WindowKind kind = WindowKind::Charges;
    if (!ActiveWindowKind(kind)) return;
    const CMapView* view = ActiveMapView(*m_pMainFrame->MdiArea());
    if (!view) view = m_pWindows->FirstView(kind);
    if (!view) return;
    // A map's grid is the one it draws; a grid of an earlier arrangement
    // says so on a first line, which readers of CSV take as a comment, so a
    // current grid keeps its exact form.
    std::string bytes = view->IsStale() ? "# " + CMapView::StaleNotice().toStdString() + '\n' : std::string();
    const auto* potential = qobject_cast<const CPotentialView*>(view);
    if (kind == WindowKind::Charges) {
        bytes = PositionsCsv(*m_pSystem);
    } else if (potential && potential->Shown() != MapPicture::Map::Potential) {
        // The error or residual map exports the coarse grid it shows.
        const std::vector<double>& shown = potential->Data().coarse;
        if (shown.size() != static_cast<std::size_t>(kCoarseCells)) {
            ShowExportProblem(m_pMainFrame.get(), "Export Data", MapPicture::NoExactSolutionNotice());
            return;
        }
        bytes += FormatCoarseGridCsv(shown.data());
    } else {
        const std::vector<float>& grid = kind == WindowKind::Potential ? view->Data().fine : view->Data().field;
        if (grid.size() != std::size_t(kFineCells)) return;
        bytes += FormatGridCsv(grid.data());
    }
    static constexpr char kCaption[] = QT_TRANSLATE_NOOP("ExportCommands", "Export Data");
    const QString path =
        AskExportName(m_pMainFrame.get(), kCaption, ExportCommandsText::tr("CSV files (*.csv)"), QStringLiteral("csv"));
    if (path.isEmpty()) return;
    if (RefusesConfigurationFile(m_pMainFrame.get(), kCaption, path, m_strConfigurationFile)) return;
    WriteExport(m_pMainFrame.get(), kCaption, ExportCommandsText::tr("the data"), path, bytes);
}
