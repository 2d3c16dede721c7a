// The question window under the desktop's palette: a dark one must not leave its navy texts unreadable,
// a light one keeps the desktop's own colours.
#include "WindowsFixture.h"
#include "rules/Colours.h"

#include <QImage>
#include <QPalette>
#include <map>

namespace {

QPalette DarkDesktop() {
    QPalette dark;
    const QColor window(53, 53, 53), base(35, 35, 35), text(230, 230, 230), highlight(42, 130, 218);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        dark.setColor(group, QPalette::Window, window);
        dark.setColor(group, QPalette::WindowText, text);
        dark.setColor(group, QPalette::Base, base);
        dark.setColor(group, QPalette::Text, text);
        dark.setColor(group, QPalette::Button, window);
        dark.setColor(group, QPalette::ButtonText, text);
        dark.setColor(group, QPalette::Highlight, highlight);
        dark.setColor(group, QPalette::Light, QColor(90, 90, 90));
        dark.setColor(group, QPalette::Midlight, QColor(70, 70, 70));
        dark.setColor(group, QPalette::Mid, QColor(45, 45, 45));
        dark.setColor(group, QPalette::Dark, QColor(25, 25, 25));
        dark.setColor(group, QPalette::Shadow, QColor(0, 0, 0));
    }
    return dark;
}

double Contrast(const QColor& a, const QColor& b) {
    return toolkit::rules::Contrast(toolkit::qt::FromQt(a), toolkit::qt::FromQt(b));
}

// The contrast of a text as drawn: its most frequent colour is taken as the ground, the pixel that
// stands out most from it as the ink.
double DrawnContrast(QWidget* form, QWidget* control) {
    const QImage image = form->grab(QRect(control->mapTo(form, QPoint(0, 0)), control->size())).toImage();
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
    QRgb ground = counts.begin()->first;
    for (const auto& [colour, n] : counts)
        if (n > counts[ground]) ground = colour;
    double best = 1.0;
    for (const auto& [colour, n] : counts) best = std::max(best, Contrast(QColor(ground), QColor(colour)));
    return best;
}

class PaletteTest : public WindowsTest {
protected:
    void SetUp() override {
        if (dark_) QApplication::setPalette(DarkDesktop());
        WindowsTest::SetUp();
    }
    void TearDown() override { QApplication::setPalette(desktop_); }
    const QPalette desktop_ = QApplication::palette();
    bool dark_ = false;
};

class DarkDesktopTest : public PaletteTest {
protected:
    DarkDesktopTest() { dark_ = true; }
};

}  // namespace

TEST_F(DarkDesktopTest, NavyTextsStayReadable) {
    // The desktop's own caption colours would leave the navy texts close to invisible.
    const QColor desktopPanel = toolkit::qt::Resolve(toolkit::clGradientActiveCaption, QApplication::palette());
    ASSERT_LT(Contrast(desktopPanel, QColor(0, 0, 128)), toolkit::rules::kReadableContrast);
    EXPECT_TRUE(Form1->ClassicColours());
    const std::vector<std::pair<const char*, QWidget*>> texts = {
        {"the question", Widget(Form1->StaticText1)},
        {"the running score", Widget(Form1->Label7)},
        {"option 1", Widget(Form1->RadioButton1)},
        {"the paragraph on the left panel", Widget(Form1->Label2)}};
    for (const auto& [what, control] : texts)
        EXPECT_GE(DrawnContrast(Widget(Form1), control), toolkit::rules::kReadableContrast) << what;
    // The classic light colours, not some other light shade.
    const QImage image = Widget(Form1)->grab().toImage();
    EXPECT_EQ(QColor(image.pixel(640, 250)), QColor(215, 228, 242));  // the form
    EXPECT_EQ(QColor(image.pixel(30, 250)), QColor(185, 209, 234));   // Panel1
}

TEST_F(PaletteTest, ALightDesktopKeepsItsOwnColours) {
    EXPECT_FALSE(Form1->ClassicColours());
    const QPalette desktop = QApplication::palette();
    const QImage image = Widget(Form1)->grab().toImage();
    EXPECT_EQ(QColor(image.pixel(640, 250)), toolkit::qt::Resolve(toolkit::clGradientInactiveCaption, desktop));
    EXPECT_EQ(QColor(image.pixel(30, 250)), toolkit::qt::Resolve(toolkit::clGradientActiveCaption, desktop));
    EXPECT_GE(DrawnContrast(Widget(Form1), Widget(Form1->Label2)), toolkit::rules::kReadableContrast);
}
