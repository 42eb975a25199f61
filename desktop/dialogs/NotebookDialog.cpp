// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/dialogs/NotebookDialog.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include "desktop/common/DialogUnits.h"
#include "desktop/common/Vocabulary.h"
#include "desktop/dialogs/RunLog.h"

#include <QScrollBar>

CNotebookDialog* g_pNotebook = nullptr;

namespace {

// The column of the outcome's word, in RunRecord's order.
constexpr int kEndedColumn = 4;

// A cell that sorts as a number where both cells hold one (steps, energies),
// and as text otherwise (the time, the run).
class CNotebookCell : public QTableWidgetItem {
public:
    // The field as the clipboard holds it (C numbers, English words) is kept
    // for sorting; the cell shows it in the user's language.
    CNotebookCell(const QString& field, const QString& shown) : QTableWidgetItem(shown) {
        setData(Qt::UserRole, field);
        setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    }
    bool operator<(const QTableWidgetItem& other) const override {
        bool mine = false;
        bool theirs = false;
        const double a = data(Qt::UserRole).toString().toDouble(&mine);
        const double b = other.data(Qt::UserRole).toString().toDouble(&theirs);
        if (mine && theirs) return a < b;
        return QTableWidgetItem::operator<(other);
    }
};

// A field as the table shows it: every number with the user's decimal sign
// (the walls', those in the run's words and the best known's too), the
// outcome in the user's words.
QString Shown(const QString& field, int column) {
    if (column == kEndedColumn) return VocabularyText(field.toLatin1().constData());
    static const QRegularExpression kDecimalPoint(QStringLiteral("(\\d)\\.(\\d)"));
    QString shown = field;
    return shown.replace(kDecimalPoint, QStringLiteral("\\1") + QLocale().decimalPoint() + QStringLiteral("\\2"));
}

}  // namespace

// A caption with a title and no close box: the notebook closes through its
// own button, Enter or Escape.
CNotebookDialog::CNotebookDialog(QWidget* pParent, const CRunLog* log)
    : QDialog(pParent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_pParent(pParent), m_pLog(log) {
    setWindowTitle(tr("Notebook"));
    setModal(false);
    setSizeGripEnabled(true);

    m_list = new QTableWidget(this);
    m_list->setObjectName(QStringLiteral("list"));
    QStringList headings;
    for (const char* heading : RunRecord::Headings()) headings << QCoreApplication::translate("Notebook", heading);
    m_list->setColumnCount(int(headings.size()));
    m_list->setHorizontalHeaderLabels(headings);
    m_list->verticalHeader()->hide();
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::MultiSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setWordWrap(false);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_list->horizontalHeader()->setStretchLastSection(true);
    m_list->setSortingEnabled(true);
    m_list->sortByColumn(0, Qt::AscendingOrder);

    m_pCloseButton = new QPushButton(tr("&Close"), this);
    m_pCloseButton->setObjectName(QStringLiteral("close"));
    m_pCloseButton->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_pCloseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
    setTabOrder(m_pCloseButton, m_list);

    connect(m_pCloseButton, &QPushButton::clicked, this, &CNotebookDialog::OnCloseButton);
    if (m_pLog) {
        connect(m_pLog, &CRunLog::changed, this, &CNotebookDialog::ShowRecords);
        ShowRecords();
    }
    // Room for every heading at first, within the screen; the user may
    // resize from there.
    const DialogUnits du(font());
    QSize size = du.Size(380, 178).expandedTo(QSize(TableWidth(), 0));
    if (const QScreen* screen = pParent ? pParent->screen() : QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    resize(size);
}

int CNotebookDialog::TableWidth() const {
    int width = 2 * m_list->frameWidth() + m_list->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < m_list->columnCount(); ++column)
        width += m_list->horizontalHeader()->sectionSize(column);
    const QMargins margins = layout() ? layout()->contentsMargins() : QMargins();
    return width + margins.left() + margins.right();
}

void CNotebookDialog::ShowRecords() {
    // The rows are the clipboard's lines, cut at their tabs.
    m_list->setSortingEnabled(false);
    m_list->setRowCount(0);
    const QList<RunRecord>& records = m_pLog->Records();
    m_list->setRowCount(int(records.size()));
    for (int row = 0; row < records.size(); ++row) {
        const QStringList fields = records[row].ToText().split(QLatin1Char('\t'));
        for (int column = 0; column < fields.size(); ++column)
            m_list->setItem(row, column, new CNotebookCell(fields[column], Shown(fields[column], column)));
    }
    m_list->setSortingEnabled(true);
    m_list->resizeColumnsToContents();
}

CNotebookDialog::~CNotebookDialog() {
    // The owner deletes the notebook with itself when the program ends.
    if (g_pNotebook == this) g_pNotebook = nullptr;
}

bool CNotebookDialog::Create() {
    show();
    raise();
    activateWindow();
    return isVisible();
}

// While a notebook is open, owner and log are ignored: it keeps those it was created with.
CNotebookDialog* CNotebookDialog::ShowNotebook(QWidget* owner, const CRunLog* log) {
    if (!g_pNotebook) {
        g_pNotebook = new CNotebookDialog(owner, log);
        g_pNotebook->Create();
    } else {
        g_pNotebook->raise();
        g_pNotebook->activateWindow();
    }
    return g_pNotebook;
}

void CNotebookDialog::OnCloseButton() {
    // Cleared now, not at deletion, so ShowNotebook can open a new notebook in between; the
    // destructor's comparison then leaves the new pointer alone.
    if (g_pNotebook == this) g_pNotebook = nullptr;
    hide();
    // The button's clicked signal may still be running, so a direct delete would destroy its
    // sender.
    deleteLater();
}

void CNotebookDialog::reject() { OnCloseButton(); }
