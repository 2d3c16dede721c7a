// The question window at twice the scale: every control at its defined place in device-independent
// pixels, and the photograph drawn at twice its size.
#include "Application.h"
#include "QtAccess.h"
#include "QtPrinting.h"
#include "Unit1.h"
#include "WindowSet.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QImage>
#include <QPixmap>

namespace {

// Mean absolute difference per channel, 0..255.
double MeanDifference(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int column = 0; column < x.width(); ++column) {
            const QRgb p = x.pixel(column, row), q = y.pixel(column, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * x.width() * x.height());
}

}  // namespace

TEST(HiDpi, ControlsKeepTheirDesignPlacesAndPicturesDoubleInSize) {
    windows::CreateWindowSet();
    Form1->Show();
    QApplication::processEvents();
    ASSERT_DOUBLE_EQ(Widget(Form1)->devicePixelRatioF(), 2.0);
    const QSize client = toolkit::qt::ToQt(Form1->Definition().size);
    EXPECT_EQ(Widget(Form1)->size(), client);
    // Every control where the window defines it (the behaviour suite holds those places to the design).
    const toolkit::Control* const placed[] = {
        Form1->Panel1, Form1->Image1,       Form1->BitBtn1,      Form1->BitBtn2,      Form1->Panel2,
        Form1->Label7, Form1->RadioButton1, Form1->RadioButton2, Form1->RadioButton3, Form1->BitBtn3};
    for (const toolkit::Control* control : placed)
        EXPECT_EQ(Widget(control)->geometry(), toolkit::qt::ToQt(control->Bounds())) << control->Name();

    const QImage shot = Widget(Form1)->grab().toImage();
    ASSERT_EQ(shot.size(), client * 2);
    // The photograph's visible part (its box is narrower than the picture and a little taller) covers twice
    // its size in device pixels.
    const QImage source(QStringLiteral(":/pictures/hands.ppm"));
    const toolkit::Rect panel = Form1->Panel1->Bounds(), box = Form1->Image1->Bounds();
    ASSERT_LT(box.width, source.width());
    ASSERT_GT(box.height, source.height());
    const QSize visible(box.width, source.height());
    const QImage shown = shot.copy(QRect(QPoint(panel.x + box.x, panel.y + box.y) * 2, visible * 2));
    const QImage part = source.copy(QRect(QPoint(0, 0), visible));
    const QImage twice = part.scaled(visible * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage blocky = part.scaled(visible * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // Scaling a JPEG up blurs it a little; anything beyond that (a picture drawn at its own device size,
    // or scaled twice) lands far from both ways of doubling it.
    EXPECT_LT(MeanDifference(shown, twice), 4.0);
    EXPECT_LT(MeanDifference(shown, blocky), 8.0);
    // Drawn at its own size in device pixels, it would fill only a quarter of that place.
    EXPECT_GT(MeanDifference(shown.copy(QRect(QPoint(0, 0), visible)), part), 12.0);
}
