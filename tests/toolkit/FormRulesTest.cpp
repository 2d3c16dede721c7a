// The layer's window rules: activation, hiding, closing, the end of the loop, placement.
#include "Application.h"
#include "Controls.h"
#include "Dialogs.h"
#include "Form.h"
#include "Modal.h"
#include "QtAccess.h"
#include "QtPrinting.h"
#include "QueuedInput.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <functional>

using namespace toolkit;

namespace {

// A form that counts its activations and shows.
class Probe : public Form {
public:
    explicit Probe(const char* name, Size size = {200, 100}) : Form({.name = name, .caption = name, .size = size}) {
        OnActivate([this] { ++activations; });
        OnShow([this] {
            ++shows;
            shownBeforeVisible = !OnScreen();
        });
    }
    int activations = 0;
    int shows = 0;
    bool shownBeforeVisible = false;
};

Application& App() { return Application::Instance(); }

// Runs the loop with `step` queued; a stuck loop ends with 99 after five seconds.
int RunLoopWith(const std::function<void()>& step) {
    QTimer::singleShot(0, step);
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
    return QApplication::exec();
}

}  // namespace

TEST(FormRules, ActivationRunsOncePerChangeOfCurrentForm) {
    auto* a = new Probe("A");
    auto* b = new Probe("B");
    a->Show();
    EXPECT_EQ(a->activations, 1);
    EXPECT_EQ(a->shows, 1);
    EXPECT_TRUE(a->shownBeforeVisible);
    a->Show();                    // already on screen: only brought up
    Widget(a)->activateWindow();  // the platform activating the current form again
    QApplication::processEvents();
    EXPECT_EQ(a->activations, 1);
    EXPECT_EQ(a->shows, 1);

    b->Show();
    EXPECT_EQ(App().CurrentForm(), b);
    EXPECT_EQ(b->activations, 1);
    Widget(a)->activateWindow();  // the user clicks into the other window
    QApplication::processEvents();
    EXPECT_EQ(App().CurrentForm(), a);
    EXPECT_EQ(a->activations, 2);
}

// Presses queued together for a button whose handler may take its form off the screen: the ones that
// arrive after it left are dropped, and a form on screen takes them all, current or not.
TEST(FormRules, InputQueuedForAFormThatLeftTheScreenIsDropped) {
    struct Case {
        const char* name;
        bool handlerHides;
        bool byEnter;
        bool current;
        int presses;
        int handled;
    };
    const Case cases[] = {
        {"clicks, the first hides the form", true, false, true, 3, 1},
        {"Enter, the first hides the form", true, true, true, 3, 1},
        {"a double click, the first hides the form", true, false, true, 2, 1},
        {"clicks on a form that stays", false, false, true, 3, 3},
        {"Enter on a form that stays", false, true, true, 3, 3},
        {"clicks on a form on screen behind the current one", false, false, false, 3, 3},
    };
    auto* keeper = new Probe("Keeper");  // keeps the program from ending when a form leaves
    keeper->Show();
    for (const Case& c : cases) {
        auto* form = new Probe(c.name);
        auto* button = new BitBtn(form, "Button", {10, 10, 80, 25}, "Next", DefaultFont());
        int handled = 0;
        button->OnClick(
            [&] {
                ++handled;
                if (c.handlerHides) form->Hide();
            },
            OnFailure::Report);
        form->Show();
        Widget(button)->setFocus();
        if (!c.current) keeper->Show();
        ASSERT_EQ(App().CurrentForm() == form, c.current) << c.name;
        for (int press = 0; press < c.presses; ++press) {
            if (c.byEnter) {
                testing_support::PostKey(button, Qt::Key_Return);
            } else {
                testing_support::PostClick(button);
            }
        }
        QApplication::processEvents();
        EXPECT_EQ(handled, c.handled) << c.name;
        EXPECT_EQ(Widget(form)->isVisible(), !c.handlerHides) << c.name;
        form->Hide();
    }
    EXPECT_FALSE(App().Terminating());
}

TEST(FormRules, MessageBoxNeverRunsActivation) {
    auto* a = new Probe("A");
    a->Show();
    testing_support::SeenBox seen;
    testing_support::AnswerNextModal(Qt::Key_Escape, &seen);
    ShowInformation("Сделай выбор!");
    QApplication::processEvents();
    EXPECT_TRUE(seen.seen);
    EXPECT_EQ(App().CurrentForm(), a);
    EXPECT_EQ(a->activations, 1);
    EXPECT_EQ(QApplication::activeWindow(), Widget(a));
}

TEST(FormRules, HidingTheCurrentFormActivatesTheMostRecentVisibleOne) {
    auto* a = new Probe("A");
    auto* b = new Probe("B");
    auto* c = new Probe("C");
    a->Show();
    c->Show();
    b->Show();  // z-order now B, C, A
    b->Hide();
    EXPECT_EQ(App().CurrentForm(), c);
    EXPECT_EQ(c->activations, 1 + 1);
    EXPECT_EQ(a->activations, 1);
    c->Close();  // not the main form: hides
    EXPECT_FALSE(Widget(c)->isVisible());
    EXPECT_EQ(App().CurrentForm(), a);
    EXPECT_EQ(a->activations, 2);
    EXPECT_FALSE(App().Terminating());
}

TEST(FormRules, ClosingAnotherFormHidesItEvenWhenHidden) {
    auto* main = new Probe("Main");
    auto* other = new Probe("Other");
    main->Show();
    other->Close();
    EXPECT_FALSE(Widget(other)->isVisible());
    other->Show();
    Widget(other)->close();  // from the frame
    EXPECT_FALSE(Widget(other)->isVisible());
    EXPECT_TRUE(Widget(main)->isVisible());
    EXPECT_FALSE(App().Terminating());
}

TEST(FormRules, ClosingTheHiddenMainFormEndsTheLoopAfterTheHandler) {
    auto* main = new Probe("Main");
    auto* other = new Probe("Other");
    main->Show();
    other->Show();
    main->Hide();
    bool handlerFinished = false;
    const int rc = RunLoopWith([&] {
        main->Close();
        handlerFinished = true;  // the loop stops only once this handler has returned
        other->Close();
    });
    EXPECT_EQ(rc, 0);
    EXPECT_TRUE(handlerFinished);
    EXPECT_TRUE(App().Terminating());
}

TEST(FormRules, ClosingTheMainFormFromItsFrameEndsTheLoop) {
    auto* main = new Probe("Main");
    main->Show();
    EXPECT_EQ(RunLoopWith([&] { Widget(main)->close(); }), 0);
    EXPECT_TRUE(App().Terminating());
}

TEST(FormRules, TheLastWindowLeavingTheScreenEndsTheProgram) {
    auto* main = new Probe("Main");
    auto* second = new Probe("Second");
    auto* third = new Probe("Third");
    main->Show();
    second->Show();
    main->Hide();
    third->Show();
    const int rc = RunLoopWith([&] {
        Widget(third)->close();
        EXPECT_FALSE(App().Terminating());  // the second window is still up
        Widget(second)->close();
    });
    EXPECT_EQ(rc, 0);
    EXPECT_TRUE(App().Terminating());
}

TEST(FormRules, PlacedAtTheDesktopCentreOnceAndKeptThere) {
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    auto* main = new Probe("Main", {650, 500});
    auto* big = new Probe("Big", {desktop.width() + 40, desktop.height() + 60});
    main->Show();
    EXPECT_EQ(Widget(main)->pos(), QPoint((desktop.width() - 650) / 2, (desktop.height() - 500) / 2));
    big->Show();
    EXPECT_EQ(Widget(big)->pos(), QPoint(0, 0));  // never below 0
    main->Hide();
    Widget(main)->move(10, 20);  // where the user left it
    main->Show();
    EXPECT_EQ(Widget(main)->pos(), QPoint(10, 20));
}

TEST(FormRules, CaptionsKeepEveryBlank) {
    const QString caption = QStringLiteral("    Тавирон. Мирелан.   https://caption.example/   ");
    Form form({.name = "F", .caption = caption.toStdString(), .size = {100, 100}});
    EXPECT_EQ(Widget(&form)->windowTitle(), caption);
}

TEST(TextWrap, CountsEveryBlankTrailingOnesIncluded) {
    const Font font = TimesNewRoman(19, clWhite);
    const QFontMetrics metrics(qt::ToQFont(font));
    const std::string text = "Тавирон.    Выпуск 3.     ";
    ASSERT_GT(metrics.horizontalAdvance(QString::fromStdString(text)), 190);  // fits only if trailing blanks go
    Form form({.name = "F", .caption = "F", .size = {300, 200}});
    auto* label = new Label(&form, "L", {5, 5, 190, 60}, text, font, Fixed | WordWrap);
    ASSERT_EQ(label->Lines().size(), 2u);
    std::string joined;
    for (const std::string& line : label->Lines()) {
        joined += line;
        EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(line)), 190) << line;
    }
    EXPECT_EQ(joined, text);
    // A word wider than the box stands alone; nothing is lost. The box is kept, whatever its lines.
    auto* narrow = new Label(&form, "N", {5, 70, 1, 20}, "  два  слова ", font, Fixed | WordWrap);
    EXPECT_EQ(narrow->Lines(), (std::vector<std::string>{"  ", "два  ", "слова "}));
    EXPECT_EQ(narrow->Bounds(), Rect(5, 70, 1, 20));
    EXPECT_EQ(qt::FromQt(Widget(narrow)->geometry()), narrow->Bounds());
}
