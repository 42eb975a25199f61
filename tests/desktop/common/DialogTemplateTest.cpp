// SPDX-License-Identifier: GPL-3.0-or-later
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

#include "desktop/common/DialogTemplate.h"

namespace {

// A small dialog laid out from a template: a label with room up to an edit
// beside it, and under them a drop-down list and a button side by side.
//
//   label (10, 10), room 40 x 8      edit (54, 8, 40, 14)
//   list (10, 30, 50, 14)            button (64, 30, 50, 14)
//   dialog 124 x 52
struct SmallDialog {
    std::unique_ptr<QDialog> dialog = std::make_unique<QDialog>();
    QLabel* label = new QLabel(dialog.get());
    QLineEdit* edit = new QLineEdit(dialog.get());
    QComboBox* list = new QComboBox(dialog.get());
    QPushButton* button = new QPushButton(dialog.get());
    DialogUnits units = DialogUnits(dialog->font());

    SmallDialog(const QString& labelText, const QString& entry, const QString& buttonText,
                const QString& editText = QStringLiteral("1")) {
        label->setText(labelText);
        edit->setText(editText);
        list->addItems({QStringLiteral("one"), entry});
        // A list sized by its room, as the Settings dialog's Method list is.
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        list->setMinimumContentsLength(3);
        button->setText(buttonText);
        DialogTemplate layout(dialog.get());
        layout.SetSize(124, 52);
        layout.PlaceLabel(label, 10, 10, 40);
        layout.PlaceEdit(edit, 54, 8, 40, 14, QStringLiteral("10000"));
        layout.Place(list, 10, 30, 50, 14);
        layout.Place(button, 64, 30, 50, 14);
        units = layout.LayOut();
    }
};

QString Long(const char* word, int times) {
    QStringList words;
    for (int i = 0; i < times; ++i) words << QLatin1String(word);
    return words.join(QLatin1Char(' '));
}

}  // namespace

class DialogTemplateTest : public QObject {
    Q_OBJECT

private slots:
    // Texts that fit their room leave the font's own units: every control
    // where plain dialog units put it.
    void fittingTextsKeepTheFontsUnits() {
        SmallDialog d(QStringLiteral("Tolerance"), QStringLiteral("two"), QStringLiteral("OK"));
        const DialogUnits plain(d.dialog->font());
        QCOMPARE(d.dialog->size(), plain.Size(124, 52));
        QCOMPARE(d.units.X(1000), plain.X(1000));
        QCOMPARE(d.units.Y(1000), plain.Y(1000));
        QCOMPARE(d.button->geometry(), plain.Rect(64, 30, 50, 14));
        QCOMPARE(d.list->geometry(), plain.Rect(10, 30, 50, 14));
        QCOMPARE(d.label->pos(), QPoint(plain.X(10), plain.Y(10)));
    }

    // A text longer than its room widens the units until it fits, and the
    // whole dialog with them: the controls keep their places in proportion,
    // so the long text runs into nothing; a little more than needed, never
    // much more.
    void aLongerTextWidensTheWholeDialog_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("grown");
        QTest::newRow("label") << Long("Temperature", 4) << "two"
                               << "OK"
                               << "label";
        QTest::newRow("list entry") << "Tolerance" << Long("Multigrid", 4) << "OK"
                                    << "list";
        QTest::newRow("button") << "Tolerance"
                                << "two" << Long("Optimal", 4) << "button";
    }
    void aLongerTextWidensTheWholeDialog() {
        QFETCH(QString, label);
        QFETCH(QString, entry);
        QFETCH(QString, button);
        QFETCH(QString, grown);
        SmallDialog d(label, entry, button);
        const DialogUnits plain(d.dialog->font());
        QVERIFY(d.dialog->width() > plain.X(124));
        QCOMPARE(d.dialog->height(), plain.Y(52));

        // The text has its room, and the room is the least that holds it.
        const std::map<QString, std::pair<QWidget*, QRect>> rooms = {
            {QStringLiteral("label"), {d.label, {10, 10, 40, 8}}},
            {QStringLiteral("list"), {d.list, {10, 30, 50, 14}}},
            {QStringLiteral("button"), {d.button, {64, 30, 50, 14}}},
        };
        const auto& [control, room] = rooms.at(grown);
        const int roomWidth = d.units.Rect(room.x(), room.y(), room.width(), room.height()).width();
        const int need = DialogTemplate::TextNeed(control).width();
        QVERIFY2(roomWidth >= need, qPrintable(QStringLiteral("%1 < %2").arg(roomWidth).arg(need)));
        QVERIFY2(roomWidth <= need + 2, qPrintable(QStringLiteral("%1 for %2").arg(roomWidth).arg(need)));

        // Neighbours stay apart, and keep their share of the width.
        QVERIFY(d.label->geometry().right() < d.edit->geometry().left());
        QVERIFY(d.list->geometry().right() < d.button->geometry().left());
        QVERIFY(d.button->geometry().right() < d.dialog->width());
        QVERIFY(qAbs(d.button->x() - d.dialog->width() * 64 / 124) <= 1);
        QCOMPARE(d.button->geometry(), d.units.Rect(64, 30, 50, 14));
    }

    // A text taller than its room (a second line) makes the units taller,
    // not wider.
    void aTallerTextGrowsTheUnitsDown() {
        SmallDialog d(QStringLiteral("Tolerance\nper unit"), QStringLiteral("two"), QStringLiteral("OK"));
        const DialogUnits plain(d.dialog->font());
        QCOMPARE(d.dialog->width(), plain.X(124));
        QVERIFY(d.dialog->height() > plain.Y(52));
        QVERIFY(d.label->geometry().bottom() < d.list->geometry().top());
        QVERIFY(d.units.Y(18) - d.units.Y(10) >= d.label->sizeHint().height());
    }

    // What an edit holds is a value, not a text of the dialog's: however
    // long, it grows no unit. The edit still shows its widest value whole.
    void anEditsTextGrowsNoUnit() {
        SmallDialog d(QStringLiteral("Tolerance"), QStringLiteral("two"), QStringLiteral("OK"), Long("0.0005", 20));
        const DialogUnits plain(d.dialog->font());
        QCOMPARE(d.dialog->size(), plain.Size(124, 52));
        QVERIFY(d.edit->width() >= DialogUnits::WidthShowing(d.edit, QStringLiteral("10000")));
    }
};

QTEST_MAIN(DialogTemplateTest)
#include "DialogTemplateTest.moc"
