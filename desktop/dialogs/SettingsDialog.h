// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

// The Settings dialog, caption "Tools". Its members hold the values the
// Settings command puts in and reads back; the controls show them. Nothing
// here touches the settings record: the command copies the members in before
// the dialog runs and out after it ends with Accepted.
class CSettingsDialog : public QDialog {
    Q_OBJECT

public:
    explicit CSettingsDialog(QWidget* pParent = nullptr);

    // Loading (false) shows the members in the controls. Saving (true) checks
    // the fields in order and stops at the first one that does not parse or
    // lies outside its range: a message names the range, that field gets the
    // focus with its text selected, and the members keep their old values.
    // When every field passes, the members take the new values together.
    bool DoDataExchange(bool bSaveAndValidate);

    // The entries of the two drop-down lists, in list order.
    static const QStringList& MethodNames();    // the methods' list texts, in list order
    static const QStringList& FinishupNames();  // "0", "25", "50", "75", "100"
    static const QStringList& StopRuleNames();  // "Stop when" entries, in the settings' order
    // The factor the optimal-factor button puts in: 2 / (1 + sin(pi / 100)).
    static float OptimalOmega();

    float m_fTop = 0.0f;
    float m_fLeft = 0.0f;
    float m_fRight = 0.0f;
    float m_fBottom = 0.0f;
    int m_nElectrons = 0;
    float m_fCooling = 0.0f;
    int m_nTrialsPerTemp = 0;
    int m_nRatio = 0;
    int m_bAnimate = 0;
    int m_bAutoCool = 0;
    QString m_strMethod;    // text of the selected Method entry
    QString m_strFinishup;  // text of the selected Finishup Iterations entry
    float m_fTolerance = 0.0f;
    float m_fOmega = 1.3f;  // the over-relaxation factor
    int m_nStopRule = 0;    // index of the "Stop when" entry

public slots:
    void OnOK();        // validates; closes with Accepted only when every field passes
    void OnDefaults();  // shows the File New values in every edit and list

public:
    void setVisible(bool visible) override;

private:
    void CreateControls();
    // The standard name beside the Method list follows its selection and the factor.
    void ShowMethodName();

    QLineEdit* m_pTopEdit = nullptr;
    QLineEdit* m_pLeftEdit = nullptr;
    QLineEdit* m_pBottomEdit = nullptr;
    QLineEdit* m_pRightEdit = nullptr;
    QLineEdit* m_pElectronsEdit = nullptr;
    QLineEdit* m_pCoolingEdit = nullptr;
    QLineEdit* m_pTrialsEdit = nullptr;
    QLineEdit* m_pRatioEdit = nullptr;
    QCheckBox* m_pAnimateCheck = nullptr;
    QCheckBox* m_pAutoCoolCheck = nullptr;
    QComboBox* m_pMethodList = nullptr;
    QComboBox* m_pFinishupList = nullptr;
    QLineEdit* m_pToleranceEdit = nullptr;
    QLabel* m_pMethodName = nullptr;
    QLineEdit* m_pOmegaEdit = nullptr;
    QComboBox* m_pStopList = nullptr;
};
