// The question window at twice the scale: every control at its design place in device-independent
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
    EXPECT_EQ(Widget(Form1)->size(), QSize(650, 500));
    const std::vector<std::pair<QWidget*, QRect>> design = {
        {Widget(Form1->Panel1), {24, 0, 209, 505}},         {Widget(Form1->Image1), {16, 8, 177, 153}},
        {Widget(Form1->BitBtn1), {128, 456, 75, 25}},       {Widget(Form1->BitBtn2), {8, 456, 105, 25}},
        {Widget(Form1->Panel2), {240, 16, 401, 81}},        {Widget(Form1->Label7), {384, 120, 137, 19}},
        {Widget(Form1->RadioButton1), {248, 184, 377, 17}}, {Widget(Form1->RadioButton2), {248, 280, 385, 17}},
        {Widget(Form1->RadioButton3), {248, 376, 393, 17}}, {Widget(Form1->BitBtn3), {536, 456, 89, 25}},
    };
    for (const auto& [control, place] : design)
        EXPECT_EQ(control->geometry(), place) << control->objectName().toStdString();

    const QImage shot = Widget(Form1)->grab().toImage();
    ASSERT_EQ(shot.size(), QSize(1300, 1000));
    // The photograph's visible part, 177 by 150 at the design scale, covers 354 by 300 device pixels.
    const QImage shown = shot.copy(QRect(QPoint(24 + 16, 8) * 2, QSize(177, 150) * 2));
    const QImage source(QStringLiteral(":/pictures/hands.ppm"));
    ASSERT_EQ(source.size(), QSize(200, 150));
    const QImage twice = source.copy(0, 0, 177, 150).scaled(354, 300, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage blocky = source.copy(0, 0, 177, 150).scaled(354, 300, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // Scaling a JPEG up blurs it a little; anything beyond that (a picture drawn at its own device size,
    // or scaled twice) lands far from both ways of doubling it.
    EXPECT_LT(MeanDifference(shown, twice), 4.0);
    EXPECT_LT(MeanDifference(shown, blocky), 8.0);
    // Drawn at its own size in device pixels, it would fill only a quarter of that place.
    const QImage undoubled = source.copy(0, 0, 177, 150);
    EXPECT_GT(MeanDifference(shown.copy(0, 0, 177, 150), undoubled), 12.0);
}
