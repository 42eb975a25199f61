// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/dialogs/SettingsDialog.h"

#include <QApplication>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include "desktop/common/DialogTemplate.h"
#include "desktop/common/ProgramTitle.h"
#include "desktop/common/UserPrompts.h"
#include "desktop/common/Vocabulary.h"
#include "core/settings/ChargeSettings.h"
#include "desktop/dialogs/FieldExchange.h"
#include "core/settings/RelaxMethod.h"
#include "core/settings/SettingsRanges.h"

namespace {

// File New's electron count, which Defaults shows with the other File New values.

QLineEdit* NewEdit(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    // The object name lets code find the edit with findChild; it is not shown to the user.
    edit->setObjectName(QLatin1String(name));
    return edit;
}

// Selects the entry with exactly this text; no entry when the text is not in the list.
void SelectText(QComboBox* list, const QString& text) { list->setCurrentIndex(list->findText(text, Qt::MatchExactly)); }

}  // namespace

const QStringList& CSettingsDialog::MethodNames() {
    static const QStringList names = [] {
        QStringList list;
        for (const RelaxMethodTerms& method : kRelaxMethods) list << QString::fromLatin1(method.listText);
        return list;
    }();
    return names;
}

const QStringList& CSettingsDialog::FinishupNames() {
    // Built once, on the first call, from the same table of choices the settings ranges define, so
    // a choice added there shows up in the list. The entries are the plain decimal numbers, which
    // is why FormatInt's text can be matched against them.
    static const QStringList names = [] {
        QStringList list;
        for (int count : SettingsRanges::kFinishupChoices) list << QString::number(count);
        return list;
    }();
    return names;
}

const QStringList& CSettingsDialog::StopRuleNames() {
    static const QStringList names = {tr("mean change"), tr("largest error vs exact"), tr("largest residual")};
    return names;
}

float CSettingsDialog::OptimalOmega() {
    // Rounded to the three decimals the button names, so the edit shows them.
    const double optimal = 2.0 / (1.0 + std::sin(std::numbers::pi / 100.0));
    return static_cast<float>(std::round(optimal * 1000.0) / 1000.0);
}

CSettingsDialog::CSettingsDialog(QWidget* pParent)
    : QDialog(pParent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(tr("Tools"));
    CreateControls();
}

// Controls in template order, which is also the tab order; each sits inside
// its group box so the group's mnemonic moves the focus to its first field.
void CSettingsDialog::CreateControls() {
    // Placed once every control holds its text, in units grown to fit it.
    DialogTemplate dt(this);
    // Wider than the program's first dialog: the relaxation group has room
    // for the method's standard name, the factor and the stop rule.
    dt.SetSize(470, 273);

    auto* settingsGroup = new QGroupBox(tr("Settings"), this);
    dt.Place(settingsGroup, 7, 7, 456, 259);

    auto* wallGroup = new QGroupBox(tr("&Wall Charges"), settingsGroup);
    dt.Place(wallGroup, 22, 17, 97, 99);
    // The four edits sit where their walls are: top, left, bottom, right.
    // Each is wide enough for the largest charge the range allows.
    const QString widestWall = FieldExchange::FormatFloat(SettingsRanges::kWallMax);
    m_pTopEdit = NewEdit(wallGroup, "top");
    dt.PlaceEdit(m_pTopEdit, 60, 37, 22, 14, widestWall);
    m_pLeftEdit = NewEdit(wallGroup, "left");
    dt.PlaceEdit(m_pLeftEdit, 33, 60, 22, 14, widestWall);
    m_pBottomEdit = NewEdit(wallGroup, "bottom");
    dt.PlaceEdit(m_pBottomEdit, 61, 84, 22, 14, widestWall);
    m_pRightEdit = NewEdit(wallGroup, "right");
    dt.PlaceEdit(m_pRightEdit, 86, 60, 22, 14, widestWall);

    auto* optionsGroup = new QGroupBox(tr("&Options"), settingsGroup);
    dt.Place(optionsGroup, 23, 122, 97, 110);
    m_pAnimateCheck = new QCheckBox(tr("Animate Relaxation"), optionsGroup);
    m_pAnimateCheck->setObjectName(QStringLiteral("animate"));
    // A check box's text may run to the group's edge.
    const QSize checkRoom(89, 14);
    dt.Place(m_pAnimateCheck, 27, 137, 77, 10, checkRoom);
    m_pAutoCoolCheck = new QCheckBox(tr("Automatic Cooling"), optionsGroup);
    m_pAutoCoolCheck->setObjectName(QStringLiteral("autoCool"));
    dt.Place(m_pAutoCoolCheck, 27, 156, 73, 10, checkRoom);

    auto* annealGroup = new QGroupBox(tr("&Annealing variables"), settingsGroup);
    dt.Place(annealGroup, 144, 17, 154, 99);
    const struct {
        const char* label;
        const char* name;
        int y;
        QLineEdit** edit;
    } annealFields[] = {
        {QT_TR_NOOP("Number of electrons"), "electrons", 32, &m_pElectronsEdit},
        {QT_TR_NOOP("Cooling factor"), "cooling", 51, &m_pCoolingEdit},
        {QT_TR_NOOP("Trials per temperature"), "trials", 70, &m_pTrialsEdit},
        {QT_TR_NOOP("Temp to step ratio"), "ratio", 89, &m_pRatioEdit},
    };
    // A label may run on past the edits' column, which then moves right, as
    // long as the edits keep their width inside the group.
    constexpr int kAnnealLabelRoom = 298 - 4 - 40 - 4 - 153;
    std::vector<QLabel*> annealLabels;
    for (const auto& field : annealFields) {
        auto* label = new QLabel(tr(field.label), annealGroup);
        dt.PlaceLabel(label, 153, field.y + 1, kAnnealLabelRoom);
        annealLabels.push_back(label);
    }
    for (const auto& field : annealFields) {
        *field.edit = NewEdit(annealGroup, field.name);
        dt.Place(*field.edit, 229, field.y, 40, 14);
    }

    auto* relaxGroup = new QGroupBox(tr("&Relaxation Parameters"), settingsGroup);
    dt.Place(relaxGroup, 144, 122, 318, 110);
    // The labels' text may run to just before the column of lists and edits.
    constexpr int kListLabelRoom = 223 - 4 - 152;
    constexpr int kFactorLabelRoom = 240 - 4 - 152;
    dt.PlaceLabel(new QLabel(tr("Method"), relaxGroup), 152, 143, kListLabelRoom);
    dt.PlaceLabel(new QLabel(tr("Finishup Iterations"), relaxGroup), 152, 162, kListLabelRoom);
    dt.PlaceLabel(new QLabel(tr("Tolerance"), relaxGroup), 152, 183, kListLabelRoom);
    m_pToleranceEdit = NewEdit(relaxGroup, "tolerance");
    dt.Place(m_pToleranceEdit, 223, 178, 69, 12);
    m_pMethodName = new QLabel(relaxGroup);
    m_pMethodName->setObjectName(QStringLiteral("methodName"));
    dt.Place(m_pMethodName, 348, 138, 110, 10);
    dt.PlaceLabel(new QLabel(tr("Over-relaxation factor"), relaxGroup), 152, 199, kFactorLabelRoom);
    m_pOmegaEdit = NewEdit(relaxGroup, "omega");
    dt.Place(m_pOmegaEdit, 240, 196, 30, 12);
    auto* optimalButton =
        new QPushButton(tr("Optimal \u03c9 = %1").arg(FieldExchange::FormatFloat(OptimalOmega())), relaxGroup);
    optimalButton->setObjectName(QStringLiteral("optimalOmega"));
    optimalButton->setAutoDefault(false);
    dt.Place(optimalButton, 276, 195, 70, 14);
    dt.PlaceLabel(new QLabel(tr("Stop when"), relaxGroup), 152, 216, kFactorLabelRoom);

    auto* defaultsButton = new QPushButton(tr("&Defaults"), settingsGroup);
    defaultsButton->setObjectName(QStringLiteral("defaults"));
    defaultsButton->setAutoDefault(false);
    dt.Place(defaultsButton, 123, 240, 50, 14);
    auto* cancelButton = new QPushButton(tr("&Cancel"), settingsGroup);
    cancelButton->setObjectName(QStringLiteral("cancel"));
    cancelButton->setAutoDefault(false);
    dt.Place(cancelButton, 186, 240, 50, 14);
    auto* okButton = new QPushButton(tr("&OK"), settingsGroup);
    okButton->setObjectName(QStringLiteral("ok"));
    okButton->setDefault(true);
    dt.Place(okButton, 249, 240, 50, 14);

    // The template places the drop-down lists last; their height is the
    // closed list's, the rest of their units is room for the open list.
    m_pMethodList = new QComboBox(relaxGroup);
    m_pMethodList->setObjectName(QStringLiteral("method"));
    // Shown in the user's language; each item keeps the method's list text,
    // which the members exchange.
    for (const QString& name : MethodNames()) m_pMethodList->addItem(VocabularyText(name.toLatin1().constData()), name);
    // Sized by the room it has; the open list still shows every name whole.
    m_pMethodList->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_pMethodList->setMinimumContentsLength(12);
    dt.Place(m_pMethodList, 223, 136, 120, 14);
    m_pFinishupList = new QComboBox(relaxGroup);
    m_pFinishupList->setObjectName(QStringLiteral("finishup"));
    m_pFinishupList->addItems(FinishupNames());
    dt.Place(m_pFinishupList, 223, 157, 69, 14);
    m_pStopList = new QComboBox(relaxGroup);
    m_pStopList->setObjectName(QStringLiteral("stop"));
    m_pStopList->addItems(StopRuleNames());
    dt.Place(m_pStopList, 240, 213, 106, 14);

    const DialogUnits du = dt.LayOut();
    // The edits start where the template puts them, or further right where
    // a label is longer than the room the template leaves it.
    int labelsRight = 0;
    for (const QLabel* label : annealLabels) labelsRight = std::max(labelsRight, label->geometry().right() + 1);
    const int gap = du.X(4);
    for (const auto& field : annealFields) {
        QRect placed = (*field.edit)->geometry();
        const int shift = labelsRight + gap - placed.left();
        if (shift > 0) {
            const int groupRoom = annealGroup->width() - gap - placed.left();
            placed.translate(shift, 0);
            placed.setWidth(std::min(placed.width(), groupRoom - shift));
            (*field.edit)->setGeometry(placed);
        }
    }

    QWidget* const tabOrder[] = {m_pTopEdit,       m_pLeftEdit,      m_pBottomEdit,  m_pRightEdit,  m_pAnimateCheck,
                                 m_pAutoCoolCheck, m_pElectronsEdit, m_pCoolingEdit, m_pTrialsEdit, m_pRatioEdit,
                                 m_pToleranceEdit, defaultsButton,   cancelButton,   okButton,      m_pMethodList,
                                 m_pFinishupList,  m_pOmegaEdit,     optimalButton,  m_pStopList};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);

    connect(okButton, &QPushButton::clicked, this, &CSettingsDialog::OnOK);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(defaultsButton, &QPushButton::clicked, this, &CSettingsDialog::OnDefaults);
    connect(optimalButton, &QPushButton::clicked, this, [this] {
        m_pOmegaEdit->setText(FieldExchange::FormatFloat(OptimalOmega()));
        ShowMethodName();
    });
    connect(m_pMethodList, &QComboBox::currentIndexChanged, this, &CSettingsDialog::ShowMethodName);
    connect(m_pOmegaEdit, &QLineEdit::textChanged, this, &CSettingsDialog::ShowMethodName);
}

void CSettingsDialog::ShowMethodName() {
    // By the entry's place in the list, which holds the methods in order:
    // its text may be a translation.
    const int entry = m_pMethodList->currentIndex();
    if (entry < 0 || entry >= kRelaxMethodCount) {
        m_pMethodName->clear();
        return;
    }
    const RelaxMethod method = kRelaxMethods[entry].method;
    const double omega = FieldExchange::ReadNumber(m_pOmegaEdit->text()).value_or(static_cast<double>(m_fOmega));
    // The name in the user's language, its factor in the user's form, as the
    // edit beside it shows it.
    m_pMethodName->setText(MethodStandardName(method, omega));
}

void CSettingsDialog::setVisible(bool visible) {
    // The controls show the members each time the dialog opens, and the first
    // field's text is selected, so typing replaces it.
    const bool opening = visible && !isVisible();
    // Loaded before the window is shown, so old contents never appear. The test for opening
    // matters: a repeated show of a visible dialog would otherwise overwrite what the user has
    // typed.
    if (opening) DoDataExchange(false);
    QDialog::setVisible(visible);
    if (opening) {
        m_pTopEdit->setFocus(Qt::ActiveWindowFocusReason);
        m_pTopEdit->selectAll();
    }
}

bool CSettingsDialog::DoDataExchange(bool bSaveAndValidate) {
    using namespace SettingsRanges;
    using FieldExchange::FormatFloat;
    using FieldExchange::FormatInt;

    if (!bSaveAndValidate) {
        m_pTopEdit->setText(FormatFloat(m_fTop));
        m_pLeftEdit->setText(FormatFloat(m_fLeft));
        m_pRightEdit->setText(FormatFloat(m_fRight));
        m_pBottomEdit->setText(FormatFloat(m_fBottom));
        m_pElectronsEdit->setText(FormatInt(m_nElectrons));
        m_pCoolingEdit->setText(FormatFloat(m_fCooling));
        m_pTrialsEdit->setText(FormatInt(m_nTrialsPerTemp));
        m_pRatioEdit->setText(FormatInt(m_nRatio));
        m_pAnimateCheck->setChecked(m_bAnimate != 0);
        m_pAutoCoolCheck->setChecked(m_bAutoCool != 0);
        m_pMethodList->setCurrentIndex(m_pMethodList->findData(m_strMethod));
        SelectText(m_pFinishupList, m_strFinishup);
        m_pToleranceEdit->setText(FormatFloat(m_fTolerance));
        m_pOmegaEdit->setText(FormatFloat(m_fOmega));
        m_pStopList->setCurrentIndex(m_nStopRule >= 0 && m_nStopRule < kStopRuleCount ? m_nStopRule : -1);
        ShowMethodName();
        return true;
    }

    // Parsed into copies first: a failed OK leaves every member as it was.
    float top = m_fTop, left = m_fLeft, right = m_fRight, bottom = m_fBottom;
    float cooling = m_fCooling, tolerance = m_fTolerance, omega = m_fOmega;
    int electrons = m_nElectrons, trials = m_nTrialsPerTemp, ratio = m_nRatio;

    // A field that fails is reported and gets the focus with its text selected.
    const auto passes = [this](QLineEdit* edit, const QString& problem) {
        if (problem.isEmpty()) return true;
        UserPrompts::Current().ShowMessage(this, ProgramTitle(), problem, UserPrompts::Icon::Warning);
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
        return false;
    };
    const auto real = [&passes](QLineEdit* edit, float min, float max, float& value) {
        return passes(edit, FieldExchange::ParseFloat(edit->text(), min, max, value));
    };
    const auto whole = [&passes](QLineEdit* edit, int min, int max, int& value) {
        return passes(edit, FieldExchange::ParseInt(edit->text(), min, max, value));
    };
    // In this order; the first field that fails stops the check.
    const bool valid =
        real(m_pTopEdit, kWallMin, kWallMax, top) && real(m_pLeftEdit, kWallMin, kWallMax, left) &&
        real(m_pRightEdit, kWallMin, kWallMax, right) && real(m_pBottomEdit, kWallMin, kWallMax, bottom) &&
        whole(m_pElectronsEdit, kElectronsMin, kElectronsMax, electrons) &&
        real(m_pCoolingEdit, kCoolingMin, kCoolingMax, cooling) &&
        whole(m_pTrialsEdit, kTrialsMin, kTrialsMax, trials) && whole(m_pRatioEdit, kRatioMin, kRatioMax, ratio) &&
        real(m_pToleranceEdit, kToleranceMin, kToleranceMax, tolerance) &&
        real(m_pOmegaEdit, kOmegaMin, kOmegaMax, omega);
    if (!valid) return false;

    m_fTop = top;
    m_fLeft = left;
    m_fRight = right;
    m_fBottom = bottom;
    m_nElectrons = electrons;
    m_fCooling = cooling;
    m_nTrialsPerTemp = trials;
    m_nRatio = ratio;
    m_bAnimate = m_pAnimateCheck->isChecked() ? 1 : 0;
    m_bAutoCool = m_pAutoCoolCheck->isChecked() ? 1 : 0;
    m_strMethod = m_pMethodList->currentData().toString();
    m_strFinishup = m_pFinishupList->currentText();
    m_fTolerance = tolerance;
    m_fOmega = omega;
    if (m_pStopList->currentIndex() >= 0) m_nStopRule = m_pStopList->currentIndex();
    return true;
}

// When the check fails the dialog simply stays open, with the focus on the field to correct.
void CSettingsDialog::OnOK() {
    if (DoDataExchange(true)) accept();
}

void CSettingsDialog::OnDefaults() {
    CChargeSettings defaults;
    defaults.ApplyNewDefaults(FileNewValues::kElectrons);
    using FieldExchange::FormatFloat;
    m_pTopEdit->setText(FormatFloat(defaults.m_fWallTop));
    m_pLeftEdit->setText(FormatFloat(defaults.m_fWallLeft));
    m_pRightEdit->setText(FormatFloat(defaults.m_fWallRight));
    m_pBottomEdit->setText(FormatFloat(defaults.m_fWallBottom));
    m_pElectronsEdit->setText(FieldExchange::FormatInt(defaults.m_nElectrons));
    m_pCoolingEdit->setText(FormatFloat(defaults.m_fCoolingFactor));
    m_pTrialsEdit->setText(FieldExchange::FormatInt(defaults.m_nTrialsPerTemp));
    m_pRatioEdit->setText(FieldExchange::FormatInt(defaults.m_nTempStepRatio));
    m_pMethodList->setCurrentIndex(defaults.m_nMethod);
    SelectText(m_pFinishupList, FieldExchange::FormatInt(defaults.m_nFinishupIterations));
    m_pToleranceEdit->setText(FormatFloat(defaults.m_fTolerance));
    m_pOmegaEdit->setText(FormatFloat(defaults.m_fOmega));
    m_pStopList->setCurrentIndex(defaults.m_nStopRule);
}
