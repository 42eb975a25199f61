#include <QApplication>

#include "desktop/common/AppIcon.h"
#include "desktop/app/ChargeApp.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Ionoscape"));
    QCoreApplication::setApplicationName(QStringLiteral("ionoscape"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("tarn"));
    QApplication::setWindowIcon(AppIcon());

    CChargeApp app;
    if (!app.InitInstance(QCoreApplication::arguments())) return 1;
    return application.exec();
}
