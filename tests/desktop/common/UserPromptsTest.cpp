// SPDX-License-Identifier: GPL-3.0-or-later
// The common parts themselves: where a message box appears, the icon.
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include "desktop/common/AppIcon.h"
#include "desktop/common/UserPrompts.h"
#include "tests/desktop/common/OffscreenNotices.h"

class UserPromptsTest : public QObject {
    Q_OBJECT

    // The frame of the message box ShowMessage puts up for parent.
    static QRect MessageBoxPlace(QWidget* parent) {
        QRect place;
        QTimer::singleShot(0, [&place] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                place = box->frameGeometry();
                box->accept();
            }
        });
        QtUserPrompts().ShowMessage(parent, QStringLiteral("File not found"), QStringLiteral("File not found"),
                                    UserPrompts::Icon::None);
        return place;
    }

private slots:
    void initTestCase() { OffscreenNotices::DropSizeHintNotice(); }
    // At start-up the main window is not shown yet: a box for a broken file
    // named on the command line appears in the middle of the screen, not in
    // its corner.
    void aBoxForAHiddenWindowIsCentredOnTheScreen() {
        QWidget hidden;
        hidden.setGeometry(0, 0, 800, 600);
        const QRect place = MessageBoxPlace(&hidden);
        QVERIFY(place.isValid());
        const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
        QVERIFY2((place.center() - screenCentre).manhattanLength() <= 4,
                 qPrintable(QStringLiteral("box centre %1,%2, screen centre %3,%4")
                                .arg(place.center().x())
                                .arg(place.center().y())
                                .arg(screenCentre.x())
                                .arg(screenCentre.y())));
    }

    // The program's icon is its SVG file, drawn sharp at any size.
    void theIconIsTheSvgAtEverySize() {
        const QIcon icon = AppIcon();
        for (int side : {16, 32, 256}) {
            const QImage drawn = icon.pixmap(side, side).toImage();
            QCOMPARE(drawn.size(), QSize(side, side));
            QCOMPARE(QColor(drawn.pixel(side / 2, side / 4)).blue(), 255);  // the blue square
        }
    }

    // The line under a box's text is shown as written: a file's name that
    // looks like markup stays text.
    void theDetailLineIsPlainTextUnderTheText() {
        QStringList labels;
        QTimer::singleShot(0, [&labels] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                labels << box->text() << box->informativeText();
                for (QLabel* label : box->findChildren<QLabel*>())
                    if (label->text() == box->informativeText() && label->textFormat() == Qt::PlainText)
                        labels << QStringLiteral("plain");
                box->accept();
            }
        });
        QtUserPrompts().ShowDetailedMessage(
            nullptr, QStringLiteral("Could Not Create"), QStringLiteral("Could Not Create"),
            QStringLiteral("\"<b>x</b>.isc\": cannot save: Permission denied"), UserPrompts::Icon::None);
        QCOMPARE(labels,
                 (QStringList{"Could Not Create", "\"<b>x</b>.isc\": cannot save: Permission denied", "plain"}));
    }

    // A request that asks to confirm has the save dialog ask before an
    // existing file is chosen; Save's own request does not.
    void theSaveDialogConfirmsOnlyWhenAsked_data() {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("export") << true;
        QTest::newRow("save") << false;
    }
    void theSaveDialogConfirmsOnlyWhenAsked() {
        QFETCH(bool, confirm);
        UserPrompts::FileRequest request{QStringLiteral("Export Data"), QStringLiteral("CSV files (*.csv)"),
                                         QStringLiteral("csv")};
        request.confirmOverwrite = confirm;
        const std::unique_ptr<QFileDialog> dialog =
            QtUserPrompts::MakeFileDialog(nullptr, request, QFileDialog::AcceptSave);
        QCOMPARE(dialog->testOption(QFileDialog::DontConfirmOverwrite), !confirm);
    }

    void aBoxForAShownWindowIsCentredOnIt() {
        QWidget shown;
        shown.setGeometry(100, 80, 600, 500);
        shown.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shown));
        const QRect place = MessageBoxPlace(&shown);
        QVERIFY((place.center() - shown.frameGeometry().center()).manhattanLength() <= 4);
    }
};

QTEST_MAIN(UserPromptsTest)
#include "UserPromptsTest.moc"
