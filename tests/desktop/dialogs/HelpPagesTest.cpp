// SPDX-License-Identifier: GPL-3.0-or-later
// Help > The Model and Help > Keyboard Shortcuts on their own.
#include <QApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTranslator>
#include <QtTest>

#include "desktop/dialogs/KeyboardShortcutsDialog.h"
#include "desktop/dialogs/ModelDialog.h"

namespace {

// Marks every text that goes through the translation, so a text that does
// not stands out unmarked.
class MarkingTranslator : public QTranslator {
public:
    QString translate(const char*, const char* source, const char*, int) const override {
        return QStringLiteral("\u27e6%1\u27e7").arg(QString::fromUtf8(source));
    }
    bool isEmpty() const override { return false; }
};

// What is left of a text once the marked parts are taken out.
QString Unmarked(const QString& text) {
    QString left = text;
    left.remove(QRegularExpression(QStringLiteral("\u27e6[^\u27e7]*\u27e7")));
    return left.simplified();
}

}  // namespace

class HelpPagesTest : public QObject {
    Q_OBJECT

private slots:
    // What a physicist would say, each point once: the quantity, the force
    // and its sign, both formulas, the walls' values, the units.
    void theModelPageSaysWhatTheMapsShow_data() {
        QTest::addColumn<QString>("phrase");
        QTest::newRow("the quantity") << QStringLiteral("potential energy that a test electron");
        QTest::newRow("its unit") << QStringLiteral("the cells under an electron hold exactly 1");
        QTest::newRow("the force") << QStringLiteral("F = \u2212\u2207U");
        QTest::newRow("its sign") << QStringLiteral("away from the electrons");
        QTest::newRow("the field map") << QStringLiteral("Energy Field map shows its size |F|");
        QTest::newRow("the energy") << QStringLiteral("E = 100 \u00d7 [ \u2211i<j 1 / rij");
        QTest::newRow("the walls' term") << QStringLiteral("(W / 202) (asinh(a / d) + asinh(b");
        QTest::newRow("Laplace") << QStringLiteral("\u22072U = 0");
        QTest::newRow("the mean of four") << QStringLiteral("Ui,j = \u00bc (Ui+1,j + Ui\u22121,j");
        QTest::newRow("held cells") << QStringLiteral("held at 1 and the cells of each wall at W / 99");
        QTest::newRow("the difference") << QStringLiteral("falls off as ln(1/r), not as 1/r");
        QTest::newRow("the wall charge") << QStringLiteral("a positive W pushes the electrons away");
        QTest::newRow("per unit") << QStringLiteral("the square is 202 units across");
    }
    void theModelPageSaysWhatTheMapsShow() {
        QFETCH(QString, phrase);
        CModelDialog page;
        // The plain text has plain spaces where the page keeps a formula's
        // parts together or apart.
        const QString text = page.Text()->toPlainText();
        QVERIFY2(text.contains(phrase), qPrintable(phrase));
    }

    void theModelPageIsOnePerOwnerAndModeless() {
        QWidget owner;
        owner.show();
        CModelDialog* first = CModelDialog::ShowModel(&owner);
        CModelDialog* second = CModelDialog::ShowModel(&owner);
        QCOMPARE(second, first);
        QVERIFY(first->isVisible());
        QVERIFY(!first->isModal());
        QCOMPARE(first->windowTitle(), QStringLiteral("The Model"));
        QCOMPARE(owner.findChildren<CModelDialog*>().size(), 1);
        // Close takes it away; the next Show opens a new one.
        first->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close)->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(owner.findChildren<CModelDialog*>().isEmpty());
    }

    void theShortcutListShowsTheRowsItIsGiven() {
        QWidget owner;
        const QList<CKeyboardShortcutsDialog::Row> rows = {
            {QStringLiteral("Ctrl+N"), QStringLiteral("File > New"), QStringLiteral("Everywhere")},
            {QStringLiteral("Esc"), QStringLiteral("Remove every pin"), QStringLiteral("Potential Energy")},
        };
        CKeyboardShortcutsDialog* list = CKeyboardShortcutsDialog::ShowShortcuts(&owner, rows);
        QTableWidget* table = list->Table();
        QCOMPARE(table->rowCount(), 2);
        for (int r = 0; r < 2; ++r) {
            QCOMPARE(table->item(r, 0)->text(), rows[r].keys);
            QCOMPARE(table->item(r, 1)->text(), rows[r].action);
            QCOMPARE(table->item(r, 2)->text(), rows[r].where);
        }
        // Shown again with other rows, the same list takes them.
        QCOMPARE(CKeyboardShortcutsDialog::ShowShortcuts(&owner, rows.mid(1)), list);
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Esc"));
        // Every key shows whole.
        QVERIFY(table->columnWidth(1) >= table->fontMetrics().horizontalAdvance(rows[0].action));
    }

    // Every text of both pages goes through the translation: marked by a
    // translator that marks everything, nothing unmarked is left.
    void everyTextOfThePagesIsTranslated() {
        MarkingTranslator marking;
        QVERIFY(QCoreApplication::installTranslator(&marking));
        {
            CModelDialog page;
            QCOMPARE(Unmarked(page.Text()->toPlainText()), QString());
            QCOMPARE(Unmarked(page.windowTitle()), QString());
            for (QPushButton* button : page.findChildren<QPushButton*>()) QCOMPARE(Unmarked(button->text()), QString());

            CKeyboardShortcutsDialog list;
            QCOMPARE(Unmarked(list.windowTitle()), QString());
            for (int c = 0; c < list.Table()->columnCount(); ++c)
                QCOMPARE(Unmarked(list.Table()->horizontalHeaderItem(c)->text()), QString());
            QCOMPARE(Unmarked(list.Table()->accessibleName()), QString());
            for (QPushButton* button : list.findChildren<QPushButton*>()) QCOMPARE(Unmarked(button->text()), QString());
        }
        QCoreApplication::removeTranslator(&marking);
    }
};

QTEST_MAIN(HelpPagesTest)
#include "HelpPagesTest.moc"
