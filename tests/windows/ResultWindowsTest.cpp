// The end of the run: the result window's tiers, the answers sheet and the About window.
#include "WindowsFixture.h"

#include "QuizEngine.h"
#include "SharedTexts.h"
#include "UrlRecorder.h"

#include <QAccessible>
#include <QDesktopServices>
#include <QScrollArea>
#include <QScrollBar>
#include <QUrl>

namespace {

std::vector<int> AnswersScoring(int score) {
    std::vector<int> answers(kAnswerKey.begin(), kAnswerKey.end());
    for (int i = score; i < 12; ++i)
        answers[static_cast<std::size_t>(i)] = kAnswerKey[static_cast<std::size_t>(i)] % 3 + 1;
    return answers;
}

}  // namespace

TEST_F(WindowsTest, TheResultShowsTheTierOfTheFinalScore) {
    struct Case {
        int score;
        toolkit::StaticText* TForm15::* text;
        toolkit::Image* TForm15::* picture;
    };
    const std::vector<Case> cases = {{12, &TForm15::StaticText2, &TForm15::Image2},
                                     {0, &TForm15::StaticText4, &TForm15::Image4},
                                     {7, &TForm15::StaticText4, &TForm15::Image4},
                                     {8, &TForm15::StaticText3, &TForm15::Image3},
                                     {11, &TForm15::StaticText3, &TForm15::Image3}};
    // One real run per process; the other scores are told by showing the window anew with the score set.
    const Case& first = cases.front();
    EXPECT_EQ(AnswerAll(AnswersScoring(first.score)), first.score);
    EXPECT_EQ(Score, first.score);
    ASSERT_EQ(Visible(), std::vector<toolkit::Form*>{Form15});
    for (const Case& c : cases) {
        if (&c != &first) {
            AboutBox->Show();  // keeps a window on screen while the result window is shown anew
            Form15->Hide();
            for (QWidget* w : std::initializer_list<QWidget*>{Widget(Form15->StaticText2), Widget(Form15->StaticText3),
                                                              Widget(Form15->StaticText4), Widget(Form15->Image2),
                                                              Widget(Form15->Image3), Widget(Form15->Image4)})
                w->hide();
            Score = c.score;
            Form15->Show();
        }
        int texts = 0, pictures = 0;
        for (auto* t : {Widget(Form15->StaticText2), Widget(Form15->StaticText3), Widget(Form15->StaticText4)})
            texts += t->isVisible();
        for (auto* p : {Widget(Form15->Image2), Widget(Form15->Image3), Widget(Form15->Image4)})
            pictures += p->isVisible();
        EXPECT_EQ(texts, 1) << c.score;
        EXPECT_EQ(pictures, 1) << c.score;
        EXPECT_TRUE(Widget(Form15->*c.text)->isVisible()) << c.score;
        EXPECT_TRUE(Widget(Form15->*c.picture)->isVisible()) << c.score;
        EXPECT_EQ(Widget(Form15->Label4)->text(), Worded(c.score));
    }
    for (QWidget* hidden : std::initializer_list<QWidget*>{Widget(Form15->Label7), Widget(Form15->RadioButton1),
                                                           Widget(Form15->RadioButton2), Widget(Form15->RadioButton3),
                                                           Widget(Form15->StaticText1)})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    EXPECT_EQ(Widget(Form15->StaticText3)->text(),
              QStringLiteral("Поздравляем! Вы неплохо знаете Библию!  Но надо стремиться к лучшим результатам."));
}

TEST_F(WindowsTest, TheResultWindowOpensTheSheetAndKeepsItsFocusRules) {
    AnswerAll(AnswersScoring(3));
    ASSERT_EQ(Visible(), std::vector<toolkit::Form*>{Form15});
    EXPECT_EQ(Focused(), QStringLiteral("BitBtn1"));
    Press(Qt::Key_Tab);
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focused(), QStringLiteral("BitBtn3"));
    Press(Qt::Key_Return);
    EXPECT_TRUE(Widget(Form16)->isVisible());
    EXPECT_EQ(toolkit::Application::Instance().CurrentForm(), Form16);
    EXPECT_EQ(Focused(), QStringLiteral("BitBtn1"));  // the sheet's "ОК"
    Widget(Form15->Label4)->SetText(QString());
    Press(Qt::Key_Return);  // "ОК" hides the sheet; the result window is active again and writes its score
    EXPECT_FALSE(Widget(Form16)->isVisible());
    EXPECT_EQ(toolkit::Application::Instance().CurrentForm(), Form15);
    EXPECT_EQ(Widget(Form15->Label4)->text(), Worded(3));
    EXPECT_EQ(Focused(), QStringLiteral("BitBtn3"));
    Click(Form15->BitBtn3);
    Click(Form15->BitBtn3);  // already up: only brought to the front
    EXPECT_TRUE(Widget(Form16)->isVisible());
    EXPECT_EQ(toolkit::Application::Instance().CurrentForm(), Form16);
}

TEST_F(WindowsTest, TheSheetListsEveryItemAsTheSheetPrintsIt) {
    for (std::size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(Widget(Form16->Questions[i])->objectName(), QStringLiteral("StaticText%1").arg(i + 1));
        EXPECT_EQ(Widget(Form16->Answers[i])->objectName(), QStringLiteral("Label%1").arg(i + 2));
        EXPECT_EQ(Widget(Form16->Questions[i])->text(), toolkit::qt::ToQt(quiz::Items()[i].sheetQuestion));
        EXPECT_EQ(Widget(Form16->Answers[i])->text(), toolkit::qt::ToQt(quiz::Items()[i].answerLine));
        EXPECT_EQ(Widget(Form16->Answers[i])->Lines(), QStringList{Widget(Form16->Answers[i])->text()})
            << "every answer fits on its line";
    }
    EXPECT_EQ(Widget(Form16->Questions[4])->x(), 0);
    EXPECT_TRUE(Widget(Form16->Questions[4])->text().startsWith(QStringLiteral("  5.")));
    EXPECT_EQ(Widget(Form16->Questions[8])->Lines().size(), 2);  // item 9 takes two lines in its 38-pixel box
    EXPECT_EQ(Widget(Form16->BitBtn1)->text(), QStringLiteral("\u041E\u041A"));  // Cyrillic letters
}

TEST_F(WindowsTest, TheSheetScrollsWhenSmallAndNothingMovesWhenLarge) {
    Form16->Show();
    QApplication::processEvents();
    auto* area = Widget(Form16)->findChild<QScrollArea*>();
    ASSERT_NE(area, nullptr);
    std::vector<QRect> places;
    for (QWidget* w : Widget(Form16->Client())->findChildren<QWidget*>()) places.push_back(w->geometry());
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
    Widget(Form16)->resize(400, 300);
    QApplication::processEvents();
    EXPECT_TRUE(area->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());
    Widget(Form16)->resize(1400, 1100);
    QApplication::processEvents();
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
    std::size_t i = 0;
    for (QWidget* w : Widget(Form16->Client())->findChildren<QWidget*>())
        EXPECT_EQ(w->geometry(), places[i++]) << w->objectName().toStdString();
    EXPECT_EQ(Widget(Form16->Client())->pos(), QPoint(0, 0));
    // Arrows move between "ОК" and the panel, where Enter does nothing.
    Widget(Form16->BitBtn1)->setFocus();
    Press(Qt::Key_Down);
    EXPECT_EQ(Focused(), QStringLiteral("Panel1"));
    Press(Qt::Key_Return);
    Press(Qt::Key_Escape);
    EXPECT_TRUE(Widget(Form16)->isVisible());
    Press(Qt::Key_Up);
    EXPECT_EQ(Focused(), QStringLiteral("BitBtn1"));
}

TEST_F(WindowsTest, AboutFocusesTheSiteButtonFirstAndTheLastControlLater) {
    Click(Form1->BitBtn2);
    EXPECT_EQ(Focused(), QStringLiteral("BitBtn1"));
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focused(), QStringLiteral("OKButton"));
    Press(Qt::Key_Escape);  // does nothing
    EXPECT_TRUE(Widget(AboutBox)->isVisible());
    Press(Qt::Key_Return);
    EXPECT_FALSE(Widget(AboutBox)->isVisible());
    Click(Form1->BitBtn2);
    EXPECT_EQ(Focused(), QStringLiteral("OKButton"));
    // With the focus on no button, Enter presses the default "OK".
    Widget(AboutBox->Panel1)->setFocus();
    Press(Qt::Key_Return);
    EXPECT_FALSE(Widget(AboutBox)->isVisible());
    EXPECT_TRUE(Widget(Form1)->isVisible());
}

TEST_F(WindowsTest, TheSiteButtonHandsTheAddressToTheDesktopOnceAndHides) {
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
    Click(Form1->BitBtn2);
    Press(Qt::Key_Return);  // the first showing focuses the site button
    EXPECT_FALSE(Widget(AboutBox)->isVisible());
    ASSERT_EQ(recorder.opened.size(), 1);
    EXPECT_EQ(recorder.opened.front().toString(), toolkit::qt::ToQt(shell::SiteAddress()));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));

    // No handler can be started at all: nothing is reported and the window hides all the same.
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", "/nonexistent");
    Click(Form1->BitBtn2);
    Click(AboutBox->BitBtn1);
    qputenv("PATH", path);
    EXPECT_FALSE(Widget(AboutBox)->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(toolkit::Application::Instance().CurrentForm(), Form1);
}

TEST_F(WindowsTest, AboutStatesItsTermsInTwoLinesThatFitTheirBox) {
    const toolkit::StaticText* terms = AboutBox->StaticText1;
    EXPECT_TRUE(Widget(terms)->text().contains(QString::fromUtf8("\"как есть\"")));
    EXPECT_TRUE(Widget(terms)->text().contains(QStringLiteral("\"as is\"")));
    EXPECT_EQ(Widget(terms)->size(), QSize(233, 33));
    const QStringList lines = Widget(terms)->Lines();
    ASSERT_EQ(lines.size(), 2);
    const QFontMetrics metrics(Widget(terms)->font());
    for (const QString& line : lines)
        EXPECT_LE(metrics.horizontalAdvance(line), Widget(terms)->width()) << line.toStdString();
    EXPECT_LE(2 * metrics.lineSpacing(), Widget(terms)->height());
    EXPECT_EQ(Widget(AboutBox->StaticText2)->text(), QStringLiteral(" "));
    EXPECT_EQ(Widget(AboutBox->StaticText3)->text(), QStringLiteral("         "));
}

TEST_F(WindowsTest, AboutIsPlacedAtTheScreenCentreAndTheQuestionStaysUsable) {
    Click(Form1->BitBtn2);
    const QRect screen = Widget(Form1)->screen()->geometry();
    EXPECT_EQ(Widget(AboutBox)->pos(), QPoint((screen.width() - 363) / 2, (screen.height() - 519) / 2));
    EXPECT_EQ(Widget(AboutBox)->size(), QSize(363, 519));
    Click(Form1->RadioButton2);
    Click(Form1->BitBtn3);
    EXPECT_TRUE(Widget(AboutBox)->isVisible());
    EXPECT_TRUE(Widget(Form3)->isVisible());
    EXPECT_EQ(Score, 1);
    const auto name = [](QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); };
    EXPECT_EQ(name(Widget(AboutBox->BitBtn1)), QStringLiteral("Перейти на сайт VELORIAN "));
    EXPECT_EQ(name(Widget(AboutBox->ProductName)), QStringLiteral("Тавирон. Мирелан. "));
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
