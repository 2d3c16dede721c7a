// The end of the run on Qt alone: the site handed to the desktop, About's accessible names, what is drawn.
#include "WindowsFixture.h"

#include "QuizEngine.h"
#include "SharedTexts.h"
#include "UrlRecorder.h"

#include <QAccessible>
#include <QDesktopServices>
#include <QUrl>

// What the site button hands on reaches Qt's handler for https as it is, once.
TEST_F(WindowsTest, TheSiteButtonHandsTheAddressToQtsUrlHandlerOnce) {
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
    Click(Form1->BitBtn2);
    Click(AboutBox->BitBtn1);
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    ASSERT_EQ(recorder.opened.size(), 1);
    EXPECT_EQ(recorder.opened.front().toString(), toolkit::qt::ToQt(shell::SiteAddress()));
}

TEST_F(WindowsTest, AboutsButtonsAndNameAreToldToScreenReaders) {
    Click(Form1->BitBtn2);
    const auto name = [](QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); };
    // Whole, the trailing blank kept.
    EXPECT_EQ(name(Widget(AboutBox->BitBtn1)), toolkit::qt::ToQt(AboutBox->BitBtn1->Caption()));
    EXPECT_EQ(name(Widget(AboutBox->ProductName)), toolkit::qt::ToQt(AboutBox->ProductName->Text()));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Widget(AboutBox->Image1))->role(), QAccessible::Graphic);
}

// A window that leaves the screen gives its pixels back; each time it comes again it is drawn whole.
TEST_F(WindowsTest, AWindowShownAgainIsDrawnWholeEveryTime) {
    const std::vector<toolkit::Form*> windows = {AboutBox, Form16, Form1};
    for (toolkit::Form* form : windows) {
        for (int time = 1; time <= 3; ++time) {
            if (form == Form1) {
                Form3->Show();  // something stays on screen while the main window is away
                Form1->Hide();
                QApplication::processEvents();
            }
            form->Show();
            QWidget* widget = Widget(form);
            QScreen* screen = widget->screen();
            ASSERT_NE(screen, nullptr);
            ASSERT_TRUE(QTest::qWaitFor([widget, screen] { return !screen->grabWindow(widget->winId()).isNull(); }));
            QApplication::processEvents();
            // What reached the screen is what the window draws now, to the last pixel.
            const QImage onScreen = screen->grabWindow(widget->winId()).toImage().convertToFormat(QImage::Format_RGB32);
            const QImage drawn = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
            EXPECT_EQ(onScreen.size(), widget->size()) << widget->objectName().toStdString() << " time " << time;
            EXPECT_TRUE(onScreen == drawn) << widget->objectName().toStdString() << " time " << time;
            if (form != Form1) form->Close();
            QApplication::processEvents();
        }
    }
}

// The About panel's two raised rings reach its very edge: light on the top and left, shadow on the last
// row and column, and the panel's own colour only inside them.
TEST_F(WindowsTest, AboutsPanelIsRaisedToItsLastPixel) {
    AboutBox->Show();
    QApplication::processEvents();
    toolkit::Panel* panel = AboutBox->Panel1;
    const QImage image = Widget(panel)->grab().toImage();
    ASSERT_EQ(image.size(), QSize(345, 465));
    const QPalette& pal = Widget(panel)->palette();
    const QColor inside(166, 202, 240);
    const int w = image.width(), h = image.height();
    struct Case {
        const char* where;
        QPoint at;
        QColor colour;
    };
    const std::vector<Case> cases = {
        {"left edge", {0, h / 2}, pal.color(QPalette::Light)},
        {"left inner ring", {1, h / 2}, pal.color(QPalette::Midlight)},
        {"top edge", {w / 2, 0}, pal.color(QPalette::Light)},
        {"top inner ring", {w / 2, 1}, pal.color(QPalette::Midlight)},
        {"right edge", {w - 1, h / 2}, pal.color(QPalette::Shadow)},
        {"right inner ring", {w - 2, h / 2}, pal.color(QPalette::Dark)},
        {"bottom edge", {w / 2, h - 1}, pal.color(QPalette::Shadow)},
        {"bottom inner ring", {w / 2, h - 2}, pal.color(QPalette::Dark)},
        {"bottom-right corner", {w - 1, h - 1}, pal.color(QPalette::Shadow)},
        {"inside the right rings", {w - 3, h / 2}, inside},
        {"inside the bottom rings", {w / 2, h - 3}, inside},
        {"inside the left rings", {2, h / 2}, inside},
    };
    for (const Case& c : cases) EXPECT_EQ(image.pixelColor(c.at).rgb(), c.colour.rgb()) << c.where;
}
