/*
 * Paints through a QtSurface into a QImage that the test owns, then reads single pixels back to
 * check axis mapping, circle shape and text position. The sampled points are chosen so that a
 * wrong axis or scale changes their colour. The tests share one application, created before the
 * first and destroyed after the last.
 */
#include "export/qt_surface.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <memory>

namespace kolom {
namespace {

// Fonts need a QGuiApplication; tests run without a display.
class QtSurfaceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Qt picks its platform plugin while the application is constructed, so this has to come
        // first.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app_ = std::make_unique<QGuiApplication>(argc_, argv_);
    }
    static void TearDownTestSuite() { app_.reset(); }

    static bool isBackground(const QImage& image, int x, int y) {
        return image.pixelColor(x, y) == QColor(kControlFace.r, kControlFace.g, kControlFace.b);
    }

private:
    // QGuiApplication keeps a reference to argc and uses argv for its whole life, so both are
    // static rather than locals of the set-up.
    static inline int argc_ = 1;
    static inline char name_[] = "qt_surface_test";
    static inline char* argv_[] = {name_, nullptr};
    static inline std::unique_ptr<QGuiApplication> app_;
};

TEST_F(QtSurfaceTest, MapsAYUpSystemOntoTheImageAtAnyPixelRatio) {
    QImage image = surfaceImage(100, 50, 2);  // 200 x 100 device pixels
    ASSERT_EQ(image.size(), QSize(200, 100));
    QtSurface s(image);
    s.setCoordinates(0, 10, 10, 0);  // y up
    s.clear();
    s.setFillSolid(true);
    s.setFillColour(kRed);
    s.rectangle(0, 10, 5, 5, kRed);  // the upper-left quarter
    EXPECT_EQ(image.pixelColor(50, 25), QColor(255, 0, 0));
    EXPECT_TRUE(isBackground(image, 150, 75));
    // Would be red if y ran downwards.
    EXPECT_TRUE(isBackground(image, 50, 75));
}

TEST_F(QtSurfaceTest, FollowsTheImageWhenItsOwnerResizesIt) {
    QImage image = surfaceImage(10, 10);
    QtSurface s(image);
    s.setCoordinates(0, 0, 1, 1);
    // Replaces the image after the coordinates are set, so the scale must come from the current
    // size.
    image = surfaceImage(300, 200);
    s.setFillSolid(true);
    s.setFillColour(kBlue);
    s.circle(0.5, 0.5, 0.1, kBlue, true);  // radius 30 px across, a true circle
    EXPECT_EQ(image.pixelColor(150, 100), QColor(0, 0, 255));
    // Scaled by the height, the radius would be 0.1 * 200 = 20 px and miss this pixel.
    EXPECT_EQ(image.pixelColor(150, 100 + 25), QColor(0, 0, 255));
    EXPECT_TRUE(isBackground(image, 150, 100 + 35));
}

TEST_F(QtSurfaceTest, TextHangsBelowAndRightOfItsPoint) {
    QImage image = surfaceImage(60, 60);
    QtSurface s(image);
    s.setForeColour(kBlue);
    s.moveTo(20, 20);
    s.text("88");
    bool inked = false, inkAboveOrLeft = false;
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 60; ++x) {
            if (isBackground(image, x, y)) continue;
            (x >= 20 && y >= 20 ? inked : inkAboveOrLeft) = true;
        }
    }
    EXPECT_TRUE(inked);  // a font was found
    EXPECT_FALSE(inkAboveOrLeft);
}

}  // namespace
}  // namespace kolom
