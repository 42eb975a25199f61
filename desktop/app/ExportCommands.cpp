// Export Data and Export Picture: the active window's numbers or picture to a
// file of the user's choice. They change nothing in the program and list
// nothing as recent; a failure is reported as Save reports one.
#include <QFile>
#include <QMdiArea>

#include <filesystem>

#include "core/io/AtomicFile.h"
#include "core/io/GridCsv.h"
#include "core/model/ChargeSystem.h"
#include "desktop/app/ChargeApp.h"
#include "desktop/app/MainFrame.h"
#include "desktop/common/UserPrompts.h"

namespace {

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
