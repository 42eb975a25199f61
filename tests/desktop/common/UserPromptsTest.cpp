// SPDX-License-Identifier: GPL-3.0-or-later
// The common parts themselves: where a message box appears, the icon.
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
