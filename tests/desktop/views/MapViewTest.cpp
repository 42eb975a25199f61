// SPDX-License-Identifier: GPL-3.0-or-later
// A map view on its own: it draws the data it was last handed, and prepares
// its picture only when that data, its options, its zoom or (at Fit) its
// size change; a paint draws what was prepared.
#include <QtTest>
#include <algorithm>
#include <memory>

#include "core/display/Palette.h"
#include "core/field/Grid.h"
#include "core/model/ChargeSystem.h"
#include "desktop/views/PotentialView.h"

namespace {

QRgb PixelOf(QWidget& view, int x, int y) {
    return view.grab().toImage().convertToFormat(QImage::Format_RGB32).pixel(x, y);
}

QRgb Gray(float value) {
    const Rgb c = ValueColor(PaletteGrayScale, value).value_or(kUnpaintedColor);
    return qRgb(c.red, c.green, c.blue);
}

}  // namespace

class MapViewTest : public QObject {
    Q_OBJECT
    std::unique_ptr<CChargeSystem> system;
    std::unique_ptr<CPotentialView> view;

    void Fill(float value) { std::fill(system->m_fineGrid, system->m_fineGrid + kFineCells, value); }

private slots:
    void init() {
        system = std::make_unique<CChargeSystem>(1u);
        Fill(0.5f);
        view = std::make_unique<CPotentialView>(*system);
        view->SetZoom(1);
        view->resize(kFineSide, kFineSide);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    }
    void cleanup() {
        view.reset();
        system.reset();
    }

    // The simulation changing under the view changes nothing on screen until
    // the view is told: an expose event repaints the map it was handed.
    void aPaintShowsTheDataLastHanded() {
        QCOMPARE(PixelOf(*view, 100, 100), Gray(0.5f));
        Fill(0.8f);
        view->repaint();
        QCOMPARE(PixelOf(*view, 100, 100), Gray(0.5f));
        view->Refresh();
        QCOMPARE(PixelOf(*view, 100, 100), Gray(0.8f));
        QCOMPARE(view->Data().fine[5], 0.8f);
        Fill(0.2f);
        view->RefreshNow();
        QCOMPARE(PixelOf(*view, 100, 100), Gray(0.2f));
    }

    // A stale map's grid is of the arrangement it was computed for: its field
    // lines start around those electrons until the map is computed again.
    void aStaleMapKeepsTheElectronsItWasComputedFor() {
        view->Refresh();
        const std::vector<MapPicture::Position> computedFor = view->Data().electrons;
        QVERIFY(!computedFor.empty());
        view->SetStale(true);
        system->m_x[0] += 20.0f;
        view->Refresh();
        QCOMPARE(view->Data().electrons, computedFor);
        view->SetStale(false);
        view->Refresh();
        QCOMPARE(view->Data().electrons.front().x, float(system->m_x[0]));
    }

    void picturesArePreparedOnlyWhenSomethingChanged() {
        MapPicture::Options options;
        options.contourSpacing = 0.05;
        options.legend = true;
        view->SetPictureOptions(options);
        int pictures = view->PictureCount();
        const int paints = view->PaintCount();
        for (int k = 0; k < 3; ++k) view->repaint();
        QCOMPARE(view->PaintCount(), paints + 3);
        view->SetPictureOptions(options);  // the same again
        view->SetZoom(1);
        view->resize(300, 300);  // a fixed zoom draws the same picture at any size
        QCOMPARE(view->PictureCount(), pictures);

        options.palette = PaletteViridis;
        view->SetPictureOptions(options);
        QCOMPARE(view->PictureCount(), ++pictures);
        view->SetZoom(2);
        QCOMPARE(view->PictureCount(), ++pictures);
        view->Refresh();
        QCOMPARE(view->PictureCount(), ++pictures);
        view->RefreshNow();
        QCOMPARE(view->PictureCount(), ++pictures);

        view->SetZoom(0);  // Fit: the zoom follows the size
        QCOMPARE(view->PictureCount(), ++pictures);
        view->resize(700, 400);
        QCOMPARE(view->PictureCount(), ++pictures);
        QCOMPARE(view->PictureOptions().zoom, 400.0 / kFineSide);
        view->resize(800, 400);  // wider, the same zoom
        QCOMPARE(view->PictureCount(), pictures);
    }

    // The keyboard's cross and the readout are drawn over the prepared
    // picture at each paint: moving them prepares nothing again.
    void theCrossAndTheReadoutPrepareNothing() {
        view->SetZoom(3);
        view->resize(3 * kFineSide, 3 * kFineSide);
        QCoreApplication::processEvents();
        const int pictures = view->PictureCount();
        QTest::keyClick(view.get(), Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(view.get(), Qt::Key_Down);
        QCOMPARE(view->Cross(), std::optional<QPoint>(QPoint(111, 102)));
        view->ShowReading(QStringLiteral("x 111.0, y 102.0: U 0.5000"),
                          {QStringLiteral("x 111.0, y 102.0"), QStringLiteral("U 0.5000")});
        const QImage shown = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(view->PictureCount(), pictures);
        // An arm of the cross, dark on the gray map, to the right of its centre.
        const int ratio = qRound(shown.devicePixelRatio());
        QVERIFY(qGray(shown.pixel(QPoint(111 * 3 + 6, 102 * 3) * ratio)) < 40);
        QCOMPARE(shown.pixel(QPoint(50, 50) * ratio), Gray(0.5f));
        // The readout's light panel, below and to the right of the cross.
        const QRect panel = view->ReadoutRect();
        QVERIFY(panel.left() > 111 * 3 && panel.top() > 102 * 3);
        QVERIFY(qGray(shown.pixel((panel.topLeft() + QPoint(3, panel.height() / 2)) * ratio)) > 230);
    }
};

QTEST_MAIN(MapViewTest)
#include "MapViewTest.moc"
