#include "desktop/common/AppIcon.h"

#include <QPainter>
#include <QPixmap>

// The same picture as res/ionoscape.svg, painted here for platforms without an
// SVG image plug-in.
static QPixmap PaintIcon(int side) {
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(side / 64.0, side / 64.0);
    painter.setPen(QPen(QColor(200, 200, 255), 3));
    painter.setBrush(QColor(0, 0, 255));
    painter.drawRoundedRect(QRectF(2, 2, 60, 60), 4, 4);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    for (const QPointF centre : {QPointF(14, 14), QPointF(50, 14), QPointF(32, 32), QPointF(14, 50), QPointF(50, 50)})
        painter.drawEllipse(centre, 5, 5);
    return pixmap;
}

// The resource file is compiled into a static library; naming its
// initialiser here keeps the linker from dropping it.
static void LoadResources() { Q_INIT_RESOURCE(resources); }

QIcon AppIcon() {
    static const bool loaded = (LoadResources(), true);
    Q_UNUSED(loaded);
    QIcon fromFile(QStringLiteral(":/icons/ionoscape.svg"));
    if (!fromFile.pixmap(32, 32).isNull()) return fromFile;
    QIcon painted;
    for (int side : {16, 32, 48, 64}) painted.addPixmap(PaintIcon(side));
    return painted;
}
