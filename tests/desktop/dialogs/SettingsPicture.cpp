// SPDX-License-Identifier: GPL-3.0-or-later
// The Settings dialog in a language, as the window manager frames it, for the
// pictures in docs/. A tool, not a test:
//   ionoscape-settings-picture LANGUAGE OUT.png [TRANSLATION.qm]
// LANGUAGE is "en" or a code whose translation loads from the program's
// resources (":/translations/ionoscape_de.qm") or from the file given; the dialog
// shows File New's values in that language's form of numbers. It runs on an
// X server with a window manager (scripts/settings-screenshot.sh gives it
// Xvfb and openbox).
#include <QApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QScreen>
#include <QStyleFactory>
#include <QTranslator>
#include <cstdio>
#include <functional>

#include "core/settings/ChargeSettings.h"
#include "core/settings/RelaxMethod.h"
#include "desktop/common/AppIcon.h"
#include "desktop/dialogs/SettingsDialog.h"

namespace {

// Runs the event loop until done holds or the time is up.
bool WaitFor(const std::function<bool()>& done, int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > milliseconds) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s LANGUAGE OUT.png [TRANSLATION.qm]\n", argv[0]);
        return 2;
    }
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setWindowIcon(AppIcon());
    const QString language = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);

    QTranslator translation;
    if (language != QLatin1String("en")) {
        const QString file =
            argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral(":/translations/ionoscape_%1.qm").arg(language);
        if (!translation.load(file)) {
            std::fprintf(stderr, "error: no translation for %s in %s\n", qPrintable(language), qPrintable(file));
            return 1;
        }
        QCoreApplication::installTranslator(&translation);
        QLocale::setDefault(QLocale(language));
    }

    CChargeSettings settings;
    settings.ApplyNewDefaults(FileNewValues::kElectrons);
    CSettingsDialog dialog;
    dialog.m_fTop = settings.m_fWallTop;
    dialog.m_fLeft = settings.m_fWallLeft;
    dialog.m_fRight = settings.m_fWallRight;
    dialog.m_fBottom = settings.m_fWallBottom;
    dialog.m_nElectrons = settings.m_nElectrons;
    dialog.m_fCooling = settings.m_fCoolingFactor;
    dialog.m_nTrialsPerTemp = settings.m_nTrialsPerTemp;
    dialog.m_nRatio = settings.m_nTempStepRatio;
    dialog.m_bAnimate = settings.m_bAnimateRelaxation ? 1 : 0;
    dialog.m_bAutoCool = settings.m_bAutoCooling ? 1 : 0;
    dialog.m_strMethod = CSettingsDialog::MethodNames().value(settings.m_nMethod);
    dialog.m_strFinishup = QString::number(settings.m_nFinishupIterations);
    dialog.m_fTolerance = settings.m_fTolerance;
    dialog.m_fOmega = settings.m_fOmega;
    dialog.m_nStopRule = settings.m_nStopRule;
    dialog.show();

    // The frame is the window manager's: it stands around the dialog once
    // the manager has taken the window.
    const bool framed = WaitFor([&] { return dialog.frameGeometry() != dialog.geometry(); }, 5000);
    if (!framed) std::fprintf(stderr, "warning: the dialog has no window frame; is a window manager running?\n");
    WaitFor([] { return false; }, 300);  // the frame and the dialog painted
    const QRect frame = dialog.frameGeometry();
    const QPixmap picture = dialog.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    const bool saved = picture.save(out);
    std::printf("%s %s (%dx%d)\n", saved ? "wrote" : "could not write", qPrintable(out), frame.width(), frame.height());
    return saved ? 0 : 1;
}
