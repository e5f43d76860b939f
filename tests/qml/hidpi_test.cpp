// DayRuler on a screen of device pixel ratio 2: the ruler draws at that ratio (its surface has
// the physical size, one surface pixel per device pixel, so lines stay sharp and text is drawn
// at the physical size), and the pointer maps back to the logical quarters.

#include "QuickRuler.h"
#include "support/OffscreenScreens.h"
#include "support/QtPrinters.h"

namespace {

using vcl::testing::QuickRuler;

QScreen* ScreenOfRatio(qreal ratio) {
    for (QScreen* s : QGuiApplication::screens())
        if (s->devicePixelRatio() == ratio) return s;
    return nullptr;
}

class DoubleDensity : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(ScreenOfRatio(2), nullptr) << "no screen of ratio 2"; }
};

// Column 1 of the ruler is the bevel's shadow edge: on the window's physical pixels, columns 2
// and 3 exactly (the ruler sits at 10, 20 in the window).
TEST_F(DoubleDensity, LinesCoverWholeDevicePixels) {
    QuickRuler r({}, ScreenOfRatio(2));
    ASSERT_EQ(r.View().devicePixelRatio(), 2);
    const QColor shadow = r.Ruler().property("shadowColor").value<QColor>();
    QImage shown;
    for (int tries = 0; tries < 50; ++tries) {
        shown = r.Shown();
        if (QColor(shown.pixel(2 * 11, 2 * 50)) == shadow) break;
        QTest::qWait(20);
    }
    ASSERT_EQ(shown.size(), QSize(2 * 800, 2 * 100));
    for (int y : {2 * 40, 2 * 40 + 1, 2 * 50, 2 * 50 + 1}) {
        EXPECT_NE(QColor(shown.pixel(2 * 10 + 1, y)), shadow) << y;
        EXPECT_EQ(QColor(shown.pixel(2 * 11, y)), shadow) << y;
        EXPECT_EQ(QColor(shown.pixel(2 * 11 + 1, y)), shadow) << y;
        EXPECT_NE(QColor(shown.pixel(2 * 12, y)), shadow) << y;
    }
}

// A picture drawn at ratio 1 and stretched would show every logical pixel as a uniform 2 x 2
// block; drawn at ratio 2, the hour labels' and the caption's glyphs have finer detail.
TEST_F(DoubleDensity, TextIsDrawnAtThePhysicalSize) {
    QuickRuler r({}, ScreenOfRatio(2));
    const QImage shown = r.Shown();
    ASSERT_EQ(shown.size(), QSize(2 * 800, 2 * 100));
    int finer = 0;
    for (int y = 2 * 20; y < 2 * (20 + 58); y += 2)
        for (int x = 2 * 10; x < 2 * (10 + 772); x += 2) {
            const QRgb p = shown.pixel(x, y);
            if (shown.pixel(x + 1, y) != p || shown.pixel(x, y + 1) != p ||
                shown.pixel(x + 1, y + 1) != p)
                ++finer;
        }
    EXPECT_GT(finer, 50);
}

TEST_F(DoubleDensity, TheMouseMapsToTheLogicalQuarters) {
    QuickRuler r({}, ScreenOfRatio(2));
    QTest::mousePress(&r.View(), Qt::LeftButton, {}, r.Middle(4));
    QTest::mouseMove(&r.View(), r.Middle(6));
    QTest::mouseMove(&r.View(), r.Middle(9));
    QTest::mouseRelease(&r.View(), Qt::LeftButton, {}, r.Middle(9));
    EXPECT_EQ(r.Ranges(), QStringList{"09:00-10:30"});
}

} // namespace
