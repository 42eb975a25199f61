// SPDX-License-Identifier: GPL-3.0-or-later
// Export Data and Export Picture: the active window's numbers or picture to a
// file of the user's choice. They change nothing in the program and list
// nothing as recent; a failure is reported as Save reports one.
#include <QFile>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <algorithm>
#include <QMdiArea>

#include <filesystem>

#include "core/display/Caption.h"
#include "core/io/AtomicFile.h"
#include "core/io/GridCsv.h"
#include "core/model/ChargeSystem.h"
#include "desktop/app/ChargeApp.h"
#include "desktop/app/MainFrame.h"
#include "desktop/common/UserPrompts.h"
#include "desktop/views/MapView.h"
#include "render/MapPicture.h"

namespace {

// The largest scale offered: 8 pixels a cell, a 1616-pixel square.
constexpr int kMaxExportScale = 8;

// The picture's one line: what made the map.
std::string CaptionOf(const CChargeSystem& system, int steps) {
    CaptionFacts facts;
    facts.electrons = system.GetElectronCount();
    facts.walls = system.m_pSettings->Walls();
    facts.method = system.MethodInUse();
    facts.steps = steps;
    facts.meanChange = system.m_fMeanChange;
    return CaptionText(facts);
}

// The electrons' positions, a line "x,y" each, in their order.
std::string PositionsCsv(const CChargeSystem& system) {
    std::string text;
    for (int i = 0; i < system.GetElectronCount(); ++i)
        text += NineDigits(system.m_x[i]) + ',' + NineDigits(system.m_y[i]) + '\n';
    return text;
}

}  // namespace

namespace ExportFile {

bool Write(const QString& path, const std::string& bytes, QWidget* parent) {
    std::string reason;
    const AtomicWrite written =
        WriteFileAtomically(std::filesystem::path(QFile::encodeName(path).toStdString()), bytes, reason);
    if (written == AtomicWrite::Written) return true;
    if (written == AtomicWrite::CannotCreate) {
        UserPrompts::Current().ShowMessage(parent, QStringLiteral("Could Not Create"),
                                           QStringLiteral("Could Not Create"), UserPrompts::Icon::None);
        return false;
    }
    UserPrompts::Current().ShowMessage(parent, QStringLiteral("Export"),
                                       QStringLiteral("%1: cannot save: %2").arg(path, QString::fromStdString(reason)),
                                       UserPrompts::Icon::Warning);
    return false;
}

}  // namespace ExportFile

bool CChargeApp::ActiveWindowKind(WindowKind& kind) const {
    const QMdiSubWindow* active = m_pMainFrame->MdiArea()->currentSubWindow();
    return active && m_pWindows->KindOf(active, kind);
}

void CChargeApp::OnFileExportPicture() {
    WindowKind kind = WindowKind::Charges;
    if (!ActiveWindowKind(kind)) return;
    CMapView* view = m_pWindows->FirstView(kind);
    if (const QMdiSubWindow* active = m_pMainFrame->MdiArea()->currentSubWindow())
        if (auto* shown = qobject_cast<CMapView*>(active->widget())) view = shown;
    if (!view) return;
    const QString path = UserPrompts::Current().AskSaveFileName(
        m_pMainFrame.get(),
        {QStringLiteral("Export Picture"), QStringLiteral("Pictures (*.png *.svg)"), QStringLiteral("png")});
    if (path.isEmpty()) return;
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != QLatin1String("png") && suffix != QLatin1String("svg")) {
        UserPrompts::Current().ShowMessage(
            m_pMainFrame.get(), QStringLiteral("Export"),
            QStringLiteral("%1: the name must end in .png or .svg, which says the picture's format").arg(path),
            UserPrompts::Icon::Warning);
        return;
    }
    // The zoom on screen is offered; any whole number of pixels a cell may be chosen.
    MapPicture::Options options = view->PictureOptions();
    const int offered = std::clamp(static_cast<int>(options.zoom + 0.5), 1, kMaxExportScale);
    const std::optional<int> scale =
        UserPrompts::Current().AskInteger(m_pMainFrame.get(), QStringLiteral("Export Picture"),
                                          QStringLiteral("Pixels a grid cell (1 to 8):"), offered, 1, kMaxExportScale);
    if (!scale) return;
    options.zoom = *scale;
    options.caption = QString::fromStdString(CaptionOf(*m_pSystem, RelaxStepsThisRun()));
    const QByteArray bytes =
        suffix == QLatin1String("svg") ? MapPicture::Svg(*m_pSystem, options) : MapPicture::Png(*m_pSystem, options);
    if (bytes.isEmpty()) {
        UserPrompts::Current().ShowMessage(
            m_pMainFrame.get(), QStringLiteral("Export"),
            QStringLiteral("%1: cannot save: the picture could not be encoded").arg(path), UserPrompts::Icon::Warning);
        return;
    }
    ExportFile::Write(path, std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())), m_pMainFrame.get());
}

void CChargeApp::OnFileExportData() {
    WindowKind kind = WindowKind::Charges;
    if (!ActiveWindowKind(kind)) return;
    const std::string bytes = kind == WindowKind::Charges     ? PositionsCsv(*m_pSystem)
                              : kind == WindowKind::Potential ? FormatGridCsv(m_pSystem->m_fineGrid)
                                                              : FormatGridCsv(m_pSystem->m_fieldGrid);
    const QString path = UserPrompts::Current().AskSaveFileName(
        m_pMainFrame.get(),
        {QStringLiteral("Export Data"), QStringLiteral("CSV files (*.csv)"), QStringLiteral("csv")});
    if (path.isEmpty()) return;
    ExportFile::Write(path, bytes, m_pMainFrame.get());
}
