// The monkey: one lifetime of the program under a seeded stream of random clicks, keys, frame closes and
// answers to the notice, some clicks and keys in bursts queued together, with the program's invariants
// checked after every event.
#include "WindowsFixture.h"

#include "QueuedInput.h"
#include "SharedTexts.h"
#include "UrlRecorder.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QDialog>
#include <QRadioButton>
#include <QUrl>
#include <array>
#include <cstdint>
#include <deque>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>

using quiz::WindowId;

namespace {

// An event that could end the program is drawn again unless this one-in-N chance lets it through, so that
// runs reach the result window often.
constexpr int kEndOdds = 40;
// One click or key in this many comes as a burst: the same press two to eight times, all queued before the
// loop handles the first, as a bouncing button or a stalled machine delivers it.
constexpr int kBurstOdds = 4;
// Used when MONKEY_EVENTS is unset or empty. It is an upper limit: the run stops sooner once the
// application is terminating or an invariant breaks.
constexpr std::uint64_t kDefaultEvents = 500;

// Unset or empty gives the fallback, while text that is no whole number, such as "12x", gives
// nullopt. The test turns that into a failure, so a mistyped seed is not quietly replaced by the
// default.
std::optional<std::uint64_t> FromEnvironment(const char* name, std::uint64_t fallback) {
    const QByteArray value = qgetenv(name);
    if (value.isEmpty()) return fallback;
    bool ok = false;
    const qulonglong number = value.toULongLong(&ok);
    if (!ok) return std::nullopt;
    return number;
}

// mt19937_64's stream is fixed by the C++ standard, so a seed replays the same events anywhere.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : engine_(seed) {}
    // n must be positive, since zero would divide by zero. A plain remainder gives the same draw
    // with every standard library; std::uniform_int_distribution leaves its method to the library
    // and would break replays.
    int Below(int n) { return static_cast<int>(engine_() % static_cast<std::uint64_t>(n)); }
    bool OneIn(int n) { return Below(n) == 0; }
    // A rectangle with left 5 and width 10 gives x from 5 to 14; an empty one gives its own
    // corner, because Below needs at least 1. The braces fix the order of the draws, x before y,
    // which a replay depends on.
    QPoint In(const QRect& r) {
        return {r.left() + Below(std::max(1, r.width())), r.top() + Below(std::max(1, r.height()))};
    }

private:
    std::mt19937_64 engine_;
};

QString NameOf(const QWidget* widget) {
    if (widget == nullptr) return QStringLiteral("<none>");
    const QString own =
        widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className()) : widget->objectName();
    return widget->isWindow() ? own : widget->window()->objectName() + u'/' + own;
}

QString NameOf(const toolkit::Form* form) { return NameOf(Widget(form)); }

// Form15 is ruled out by identity, so the result window does not count as a question. A null
// window passes through the cast and comes back as null.
TForm1* AsQuestion(toolkit::Form* window) {
    auto* form = dynamic_cast<TForm1*>(window);
    return form != nullptr && form != Form15 ? form : nullptr;
}

bool AnyOptionChecked(const TForm1* form) {
    return Widget(form->RadioButton1)->isChecked() || Widget(form->RadioButton2)->isChecked() ||
           Widget(form->RadioButton3)->isChecked();
}

// Answers every modal box that comes up during one event with the key drawn for it, and notes what it saw.
class NoticeAnswer {
public:
    struct Seen {
        QString caption;
        QString text;
        bool overQuestionWithoutChoice = false;
    };

    // Starts the watch for one event and forgets what the last one left, except for answered_,
    // which adds up over the run. Close events do not arm, so after one of them SeenBoxes and
    // Stuck still speak of the last click or key.
    void Arm(Qt::Key key) {
        key_ = key;
        seen_.clear();
        stuck_ = false;
        // WhenUp starts the timer it returns, so only later calls have to start it. Reusing it
        // matters: a second timer would answer the same boxes again. The pointer goes null if the
        // owner of the watches deletes the timer, and then a new one is made.
        if (watch_ == nullptr) {
            watch_ =
                testing_support::WhenUp(testing_support::Up::ModalBox, [this](QWidget* box) { Answer(box); }, false, 2);
        } else {
            watch_->start();
        }
    }
    // Stops the timer but keeps it for the next Arm. From here on a box stays up unanswered, where
    // Violations finds it as the active modal widget.
    void Disarm() {
        if (watch_ != nullptr) watch_->stop();
    }
    const std::vector<Seen>& SeenBoxes() const { return seen_; }
    int Answered() const { return answered_; }
    bool Stuck() const { return stuck_; }

private:
    void Answer(QWidget* box) {
        // The key may close and even destroy the box inside PressOn. The QPointer turns null in
        // that case, so the test after the press does not touch a deleted widget.
        QPointer<QWidget> modal = box;
        auto* over = AsQuestion(toolkit::Application::Instance().CurrentForm());
        // Recorded before the key is pressed, while the box still has its text and the question
        // under it is in the state that brought the box up.
        seen_.push_back(
            {modal->windowTitle(), modal->property("text").toString(), over != nullptr && !AnyOptionChecked(over)});
        ++answered_;
        testing_support::PressOn(modal, key_);
        if (modal && modal->isVisible()) {
            // The key did not take it down; end it so the run can go on, and report it.
            stuck_ = true;
            if (auto* dialog = qobject_cast<QDialog*>(modal.data())) dialog->done(0);
        }
    }

    QPointer<QTimer> watch_;
    Qt::Key key_ = Qt::Key_Return;
    std::vector<Seen> seen_;
    bool stuck_ = false;
    int answered_ = 0;
};

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
};

// Qt reports Shift+Tab as Backtab and marks the keypad's Enter with a modifier of its own. DrawOne
// picks by index and Event keeps a pointer into this table, so adding, removing or moving an entry
// changes what an old seed replays.
const std::vector<Key> kKeys = {
    {Qt::Key_Tab, Qt::NoModifier, "Tab"},       {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
    {Qt::Key_Left, Qt::NoModifier, "Left"},     {Qt::Key_Right, Qt::NoModifier, "Right"},
    {Qt::Key_Up, Qt::NoModifier, "Up"},         {Qt::Key_Down, Qt::NoModifier, "Down"},
    {Qt::Key_Return, Qt::NoModifier, "Return"}, {Qt::Key_Enter, Qt::KeypadModifier, "Enter"},
    {Qt::Key_Space, Qt::NoModifier, "Space"},   {Qt::Key_Escape, Qt::NoModifier, "Esc"}};

const std::vector<std::pair<Qt::Key, const char*>> kNoticeKeys = {
    {Qt::Key_Return, "Return"}, {Qt::Key_Escape, "Esc"}, {Qt::Key_Space, "Space"}};

// One drawn event. A click uses form, target and at; a key uses target and key; a close uses form
// alone and leaves target and key null, so whatever reads those two has to look at kind first.
struct Event {
    enum class Kind { Click, Key, Close } kind;
    toolkit::Form* form = nullptr;  // the window clicked or closed
    QPointer<QWidget> target;       // what gets the click or the key
    QPoint at;                      // in target's coordinates
    const Key* key = nullptr;
    int presses = 1;  // more than one: a burst, queued together
    std::pair<Qt::Key, const char*> notice{};
    std::string Describe() const {
        std::ostringstream out;
        switch (kind) {
        case Kind::Click:
            out << "click " << NameOf(target).toStdString() << " at (" << at.x() << ", " << at.y() << ')';
            break;
        case Kind::Key:
            out << "key " << key->name << " to " << NameOf(target).toStdString();
            break;
        case Kind::Close:
            out << "close " << NameOf(form).toStdString() << " from its frame";
            break;
        }
        if (presses > 1) out << ", " << presses << " times at once";
        if (kind != Kind::Close) out << " (a notice would get " << notice.second << ')';
        return out.str();
    }
};

class MonkeyTest : public WindowsTest {
protected:
    // Works out which button the event would set off, or null if none. Radio buttons are left out,
    // as pressing one only changes the choice. CouldEnd relies on this to judge an event without
    // performing it.
    static QAbstractButton* PressedButton(const Event& e) {
        auto plain = [](QWidget* w) -> QAbstractButton* {
            return qobject_cast<QRadioButton*>(w) != nullptr ? nullptr : qobject_cast<QAbstractButton*>(w);
        };
        if (e.kind == Event::Kind::Click) return plain(e.target);
        const Qt::Key key = e.key->key;
        // Space acts on the widget that has the focus and nothing else, whereas Return and Enter
        // fall back to the form's default button when the focus is not on a plain button.
        if (key == Qt::Key_Space) return plain(e.target);
        if (key != Qt::Key_Return && key != Qt::Key_Enter) return nullptr;
        if (QAbstractButton* button = plain(e.target)) return button;
        const toolkit::Form* form = toolkit::qt::FormOf(e.target->window());
        return form != nullptr ? Widget(form->DefaultButton()) : nullptr;
    }

    // Whether the event would likely end the program, or the quiz: "Выход", closing a question window or the
    // main window, or taking the last window off the screen.
    static bool CouldEnd(const Event& e, std::size_t windowsOnScreen) {
        if (e.kind == Event::Kind::Close)
            return e.form == Form1 || AsQuestion(e.form) != nullptr || windowsOnScreen == 1;
        QAbstractButton* button = PressedButton(e);
        if (button == nullptr) return false;
        // This cast, unlike AsQuestion, lets Form15 through. In such windows BitBtn1 alone counts
        // as an ending, however many windows are on the screen.
        if (dynamic_cast<TForm1*>(toolkit::qt::FormOf(button->window())) != nullptr)
            return button->objectName() == QLatin1String("BitBtn1");
        return windowsOnScreen == 1;  // every button of the About window and the sheet closes its window
    }

    // Draws one event from what is on the screen, without changing anything there. At least one
    // window must be visible, or the picks from shown have nothing to pick. A roll of 0 to 45 is a
    // click, 46 to 93 a key and 94 to 99 a close: 46, 48 and 6 in a hundred. The order of the
    // draws is part of what a seed means.
    Event DrawOne(Dice& dice) const {
        const std::vector<toolkit::Form*> shown = Visible();
        Event e{};
        const int roll = dice.Below(100);
        if (roll < 46) {
            e.kind = Event::Kind::Click;
            e.form = shown[static_cast<std::size_t>(dice.Below(static_cast<int>(shown.size())))];
            QWidget* window = Widget(e.form);
            QPoint inForm;
            // Half the clicks aim at a control, or the small buttons would hardly ever be hit.
            QList<QWidget*> controls;
            for (QWidget* child : window->findChildren<QWidget*>())
                if (child->isVisibleTo(window)) controls.append(child);
            // The coin is tossed before the list is looked at, so a window without controls uses
            // up the same draw.
            if (dice.OneIn(2) || controls.isEmpty()) {
                inForm = dice.In(window->rect());
            } else {
                QWidget* control = controls[dice.Below(static_cast<int>(controls.size()))];
                inForm = control->mapTo(window, dice.In(control->rect()));
            }
            // The point is looked up afresh from the window, because another control may lie over
            // the one aimed at, and the real mouse would hit the upper one. Null means bare
            // window, which then takes the click itself.
            QWidget* under = window->childAt(inForm);
            e.target = under != nullptr ? under : window;
            e.at = e.target->mapFrom(window, inForm);
        } else if (roll < 94) {
            e.kind = Event::Kind::Key;
            e.key = &kKeys[static_cast<std::size_t>(dice.Below(static_cast<int>(kKeys.size())))];
            // A key goes to the focus widget. If there is none, or its window is hidden, the
            // current form gets it, and if that is not visible either, the first window on the
            // screen.
            QWidget* target = QApplication::focusWidget();
            if (target == nullptr || !target->window()->isVisible())
                target = Widget(toolkit::Application::Instance().CurrentForm());
            if (target == nullptr || !target->isVisible()) target = Widget(shown.front());
            e.target = target;
            e.form = toolkit::qt::FormOf(target->window());
        } else {
            e.kind = Event::Kind::Close;
            e.form = shown[static_cast<std::size_t>(dice.Below(static_cast<int>(shown.size())))];
        }
        // Drawn for a close as well, though Perform does not use it there. The burst draw below is
        // skipped for a close, and 2 + Below(7) gives 2 to 8 presses.
        e.notice = kNoticeKeys[static_cast<std::size_t>(dice.Below(static_cast<int>(kNoticeKeys.size())))];
        if (e.kind != Event::Kind::Close && dice.OneIn(kBurstOdds)) e.presses = 2 + dice.Below(7);
        return e;
    }

    // Draws until an event is harmless or wins the one-in-kEndOdds chance. That chance is rolled
    // only for events that could end something, and rejected tries use up dice too, so changing
    // kEndOdds or CouldEnd shifts everything a seed replays afterwards.
    Event Draw(Dice& dice) const {
        for (;;) {
            Event e = DrawOne(dice);
            if (!CouldEnd(e, Visible().size()) || dice.OneIn(kEndOdds)) return e;
        }
    }

    // Carries out the event and returns once the event loop has dealt with its consequences, so
    // that Follow and Violations see a settled screen.
    void Perform(const Event& e) {
        if (e.kind == Event::Kind::Close) {
            Widget(e.form)->close();
        } else {
            // Armed before the press: a box that runs a loop of its own keeps the press from
            // returning, and only the timer can then answer it.
            notice_.Arm(e.notice.first);
            if (e.kind == Event::Kind::Click) {
                // A click on a window behind first brings it to the front, as the window manager does.
                if (e.form != toolkit::Application::Instance().CurrentForm()) {
                    // Activation has to be processed before the press, or the click would reach a
                    // window that is not yet the current one. The handling may also delete the
                    // target, so both branches below test it again.
                    Widget(e.form)->activateWindow();
                    QApplication::processEvents();
                }
                if (e.presses > 1) {
                    for (int press = 0; press < e.presses && e.target; ++press)
                        testing_support::PostClick(e.target, e.at);
                } else if (e.target) {
                    QTest::mouseClick(e.target, Qt::LeftButton, Qt::NoModifier, e.at);
                }
            } else if (e.presses > 1) {
                for (int press = 0; press < e.presses; ++press)
                    testing_support::PostKey(e.target, e.key->key, e.key->modifiers);
            } else {
                QTest::keyClick(e.target, e.key->key, e.key->modifiers);
            }
            QApplication::processEvents();  // the whole burst, with the notice armed
            // Must come after the loop has run. Queued presses are delivered there, and a notice
            // they bring up would otherwise wait for an answer that does not come.
            notice_.Disarm();
        }
        QApplication::processEvents();
    }

    // Takes note of the windows that went off the screen and of the score their answers earn.
    void Follow(const std::set<toolkit::Form*>& before) {
        // A question that was visible before the event and is not now has been left. It earns a
        // point only if the next window came up and the key's option is checked. For the first
        // item the key is 2: leaving with option 2 and the second question on screen adds one,
        // closing the frame with option 2 adds nothing. kAnswerKey shares the index, so it must
        // follow the order of kQuestionOrder.
        for (std::size_t i = 0; i < kQuestionOrder.size(); ++i) {
            TForm1* form = Question(kQuestionOrder[i]);
            if (Widget(form)->isVisible()) shown_.insert(form);
            if (!before.contains(form) || Widget(form)->isVisible()) continue;
            left_.insert(form);
            leftWith_[form] = CheckedOption(form);
            // The last question is followed by Form15 instead of another question.
            QWidget* successor = Widget(i + 1 < kQuestionOrder.size() ? FormOf(kQuestionOrder[i + 1]) : Form15);
            if (successor->isVisible() && Widget(Option(form, kAnswerKey[i]))->isChecked()) ++earned_;
        }
        if (Widget(Form15)->isVisible()) shown_.insert(Form15);
        if (before.contains(Form15) && !Widget(Form15)->isVisible()) left_.insert(Form15);
    }

    // Gives 1 to 3, or 0 when nothing is checked. The const_cast is there because Option is called
    // with a non-const form; the state is only read.
    static int CheckedOption(const TForm1* form) {
        for (int option = 1; option <= 3; ++option)
            if (Widget(Option(const_cast<TForm1*>(form), option))->isChecked()) return option;
        return 0;
    }

    // Collects every broken rule instead of stopping at the first, so one report shows the whole
    // state. It must run after Follow, whose earned_ and left_ it compares with the program's own
    // score, and scoreBefore must date from before the event.
    std::vector<std::string> Violations(int scoreBefore) const {
        std::vector<std::string> found;
        auto expect = [&found](bool holds, const std::string& what) {
            if (!holds) found.push_back(what);
        };
        const int score = Score;
        // Form15 enters left_ too when it goes off the screen, but it is no question and has to be
        // taken off the count.
        const auto leftQuestions = static_cast<int>(left_.size() - (left_.contains(Form15) ? 1 : 0));
        expect(score >= 0 && score <= 12, "the score " + std::to_string(score) + " is outside 0..12");
        expect(score >= scoreBefore,
               "the score fell from " + std::to_string(scoreBefore) + " to " + std::to_string(score));
        // One event may add one point at most, even a burst of eight presses: the presses after
        // the first must not answer a second question.
        expect(score <= scoreBefore + 1,
               "the score jumped from " + std::to_string(scoreBefore) + " to " + std::to_string(score));
        expect(score <= leftQuestions, "the score " + std::to_string(score) + " exceeds the " +
                                           std::to_string(leftQuestions) + " questions left behind");
        expect(score == earned_,
               "the score is " + std::to_string(score) + ", the answers given earn " + std::to_string(earned_));

        int questionsOnScreen = 0;
        for (WindowId window : kQuestionOrder) {
            TForm1* form = Question(window);
            if (!Widget(form)->isVisible()) continue;
            ++questionsOnScreen;
            expect(Widget(form->Label7)->text() == Worded(score),
                   NameOf(form).toStdString() + " shows \"" + Widget(form->Label7)->text().toStdString() + "\"");
        }
        expect(questionsOnScreen <= 1, std::to_string(questionsOnScreen) + " question windows are on screen");
        for (toolkit::Form* form : left_)
            expect(!Widget(form)->isVisible(), NameOf(form).toStdString() + " was left and is on screen again");
        // A window that was left takes no more input: a click still queued for it changes nothing there.
        for (const auto& [form, option] : leftWith_)
            expect(CheckedOption(form) == option, NameOf(form).toStdString() + " was left with option " +
                                                      std::to_string(option) + " checked and now has " +
                                                      std::to_string(CheckedOption(form)));
        // The run stands where the screen does: at the question on screen, past the last once the result showed.
        const WindowId runAt = Progress.Current();
        for (WindowId window : kQuestionOrder)
            if (Widget(Question(window))->isVisible())
                expect(runAt == window, "the run is at " + std::string(quiz::NameOf(runAt)) + " while " +
                                            std::string(quiz::NameOf(window)) + " is on screen");
        if (shown_.contains(Form15))
            expect(runAt == WindowId::Form15,
                   "the result was shown and the run is at " + std::string(quiz::NameOf(runAt)));

        if (shown_.contains(Form15)) {
            expect(questionsOnScreen == 0, "a question window is on screen with the result window shown");
            expect(Widget(Form15->Label4)->text() == Worded(score),
                   "the result window shows \"" + Widget(Form15->Label4)->text().toStdString() + "\"");
            // 12 gives tier 0, 8 to 11 tier 1 and 0 to 7 tier 2. A score of 8 thus wants
            // StaticText3 and Image3 shown and the other two of each kind hidden.
            const int tier = score == 12 ? 0 : score >= 8 ? 1 : 2;
            const std::array<QWidget*, 3> texts = {Widget(Form15->StaticText2), Widget(Form15->StaticText3),
                                                   Widget(Form15->StaticText4)};
            const std::array<QWidget*, 3> pictures = {Widget(Form15->Image2), Widget(Form15->Image3),
                                                      Widget(Form15->Image4)};
            for (std::size_t i = 0; i < 3; ++i) {
                const bool wanted = static_cast<int>(i) == tier;
                // isVisibleTo asks whether the control would show if Form15 did. Form15 stays in
                // shown_ after it has been closed, and plain isVisible would then report every
                // wanted text and picture as hidden.
                expect(texts[i]->isVisibleTo(Widget(Form15)) == wanted,
                       NameOf(texts[i]).toStdString() + (wanted ? " is hidden" : " is shown"));
                expect(pictures[i]->isVisibleTo(Widget(Form15)) == wanted,
                       NameOf(pictures[i]).toStdString() + (wanted ? " is hidden" : " is shown"));
            }
        }

        // A terminating program may have no window and no current form, so these two rules are
        // waived for it.
        const bool ended = toolkit::Application::Instance().Terminating();
        expect(ended || !Visible().empty(), "no window is on screen and the program has not ended");
        toolkit::Form* current = toolkit::Application::Instance().CurrentForm();
        expect(ended || (current != nullptr && Widget(current)->isVisible()),
               "the current form is " + NameOf(current).toStdString() + ", not a window on screen");
        // Perform has already stopped the watch, so a box found here was left over by the event.
        expect(QApplication::activeModalWidget() == nullptr, "a modal box is still up");
        expect(!notice_.Stuck(), "a notice did not close on its key");
        for (const NoticeAnswer::Seen& box : notice_.SeenBoxes()) {
            expect(box.caption == QLatin1String("Information") && box.text == QStringLiteral("Сделай выбор!"),
                   "a box came up: " + box.caption.toStdString() + ": " + box.text.toStdString());
            expect(box.overQuestionWithoutChoice,
                   "the notice came up though no question window on top lacked a choice");
        }
        // The recorder is not cleared between events, so each check goes over all addresses opened
        // so far.
        for (const QUrl& url : urls_.opened)
            expect(url.toString() == toolkit::qt::ToQt(shell::SiteAddress()),
                   "the desktop was handed " + url.toString().toStdString());
        return found;
    }

    NoticeAnswer notice_;
    UrlRecorder urls_;
    // These two sets only grow during the run. Form15 in shown_ switches on the checks of the
    // result window for good, and a window in left_ may not come back.
    std::set<toolkit::Form*> shown_;
    std::set<toolkit::Form*> left_;
    std::map<TForm1*, int> leftWith_;  // the option each question window was left with
    // The score worked out from the screen and kAnswerKey alone, as a second opinion on the
    // program's Score.
    int earned_ = 0;
};

// Each round notes the screen and the score, draws, describes, performs, follows and checks, in
// that order. It ends when the events are used up, the program terminates or a rule breaks.
TEST_F(MonkeyTest, RandomEventsKeepTheProgramsInvariants) {
    const std::optional<std::uint64_t> seed = FromEnvironment("MONKEY_SEED", 1);
    const std::optional<std::uint64_t> events = FromEnvironment("MONKEY_EVENTS", kDefaultEvents);
    ASSERT_TRUE(seed && events) << "MONKEY_SEED and MONKEY_EVENTS take whole numbers";
    // Sends https links to urls_ instead of a real browser. The assertion above returns before
    // this point, so a bad variable leaves no handler behind.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &urls_, "open");
    const bool trace = !qEnvironmentVariableIsEmpty("MONKEY_TRACE");  // to follow a replay event by event
    Dice dice(*seed);
    // Follow adds windows only after an event, so the one that is up from the start is entered by
    // hand.
    shown_.insert(Form1);
    std::deque<std::string> recent;
    std::uint64_t done = 0;
    bool ended = false;
    for (; done < *events && !ended; ++done) {
        const std::vector<toolkit::Form*> on = Visible();
        const std::set<toolkit::Form*> before(on.begin(), on.end());
        const int scoreBefore = Score;
        const Event e = Draw(dice);
        const std::string what = e.Describe();
        if (trace) std::cout << done + 1 << ": " << what << std::endl;
        Perform(e);
        Follow(before);
        recent.push_back(what);
        // Keeps the last eight descriptions, the failing event included, for the report.
        if (recent.size() > 8) recent.pop_front();
        const std::vector<std::string> broken = Violations(scoreBefore);
        if (!broken.empty()) {
            std::ostringstream report;
            report << "seed " << *seed << ", event " << done + 1 << ": " << what << '\n';
            for (const std::string& b : broken) report << "  " << b << '\n';
            report << "the events up to it:\n";
            for (const std::string& r : recent) report << "  " << r << '\n';
            // done does not yet count the failing event, so the replay needs one more: a failure
            // with done at 41 is replayed with 42 events and stops on the same one.
            report << "replay: MONKEY_SEED=" << *seed << " MONKEY_EVENTS=" << done + 1 << ' '
                   << QCoreApplication::applicationFilePath().toStdString();
            // Records the failure without leaving the test, so the handler is still removed and
            // the summary still printed. The break skips ++done, so the summary leaves the failing
            // event out of its count.
            ADD_FAILURE() << report.str();
            break;
        }
        ended = toolkit::Application::Instance().Terminating();
    }
    // urls_ goes away with the fixture, and the handler must not outlive it.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    // One line for the driver, which strings the runs of a stream together.
    std::cout << "monkey: seed " << *seed << ": " << done << " events, " << (ended ? "ended" : "used up") << ", score "
              << Score << ", notices " << notice_.Answered() << ", result window "
              << (shown_.contains(Form15) ? "shown" : "not reached") << std::endl;
}

}  // namespace
