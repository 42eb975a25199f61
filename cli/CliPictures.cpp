// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliPictures.h"

#include <QGuiApplication>

#include <cstdio>

#include "core/display/Caption.h"
#include "core/model/ChargeSystem.h"
#include "render/MapPicture.h"

namespace {

void QuietQt(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // Qt's own chatter (a missing runtime folder, font warnings) is no
    // result of the command; only what would stop Qt reaches the user.
    if (type == QtCriticalMsg || type == QtFatalMsg)
        fprintf(stderr, "ionoscape-cli: Qt: %s\n", message.toLocal8Bit().constData());
}

// Text needs the fonts of a running QGuiApplication; a command line has no
// screen, so it gets the offscreen platform. Made once, kept until exit.
void EnsureFonts() {
    if (QCoreApplication::instance() != nullptr) return;
    qInstallMessageHandler(QuietQt);
    static int argc = 3;
    static char program[] = "ionoscape-cli", flag[] = "-platform", platform[] = "offscreen";
    static char* argv[] = {program, flag, platform, nullptr};
    static QGuiApplication* const application = new QGuiApplication(argc, argv);
    (void)application;
}

// The simulation's map as the render layer draws it.
MapPicture::Data MapDataOf(const CChargeSystem& system, MapPicture::Map map) {
    return MapPicture::DataOf(map, {.fine = system.m_fineGrid,
                                    .field = system.m_fieldGrid,
                                    .x = system.m_x,
                                    .y = system.m_y,
                                    .count = system.GetElectronCount()});
}

MapPicture::Options PictureOptionsOf(const CChargeSystem& system, const CliOptions& o, int steps) {
    MapPicture::Options p;
    p.zoom = o.picture.Scale();
    p.legend = o.picture.legend;
    p.arrows = o.picture.arrows;
    p.fieldLines = o.picture.fieldLines;
    if (o.picture.caption) {
        const CaptionFacts facts{system.GetElectronCount(), o.walls, system.MethodInUse(), steps, system.m_fMeanChange};
        p.caption = QString::fromStdString(CaptionText(facts));
    }
    if (p.legend || !p.caption.isEmpty() || o.picture.contourSpacing > 0.0) EnsureFonts();
    return p;
}

}  // namespace

QImage CliPotentialPicture(const CChargeSystem& system, const CliOptions& options, int steps) {
    MapPicture::Options p = PictureOptionsOf(system, options, steps);
    p.map = MapPicture::Map::Potential;
    p.palette = options.palette;
    p.contourSpacing = options.picture.contourSpacing;
    return MapPicture::Render(MapDataOf(system, p.map), p);
}

QImage CliFieldPicture(const CChargeSystem& system, const CliOptions& options, int steps) {
    MapPicture::Options p = PictureOptionsOf(system, options, steps);
    p.map = MapPicture::Map::Field;
    return MapPicture::Render(MapDataOf(system, p.map), p);
}
