// The monkey: one lifetime of the program under a seeded stream of random clicks, keys, frame closes and
// answers to the notice, some clicks and keys in bursts queued together, with the program's invariants
// checked after every event.
#include "BehaviourTest.h"

#include "AnswerKey.h"
#include "SharedTexts.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>

namespace behaviour {
namespace {

using quiz::WindowId;

// An event that could end the program is drawn again unless this one-in-N chance lets it through, so that
// runs reach the result window often.
constexpr int kEndOdds = 40;
// One click or key in this many comes as a burst: the same press two to eight times, all queued before the
// loop handles the first, as a bouncing button or a stalled machine delivers it.
constexpr int kBurstOdds = 4;
constexpr std::uint64_t kDefaultEvents = 500;

std::optional<std::uint64_t> FromEnvironment(const char* name, std::uint64_t fallback) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return fallback;
    char* end = nullptr;
    const unsigned long long number = std::strtoull(value, &end, 10);
    if (*end != '\0') return std::nullopt;
    return number;
}

// mt19937_64's stream is fixed by the C++ standard, so a seed replays the same events anywhere.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : engine_(seed) {}
    int Below(int n) { return static_cast<int>(engine_() % static_cast<std::uint64_t>(n)); }
    bool OneIn(int n) { return Below(n) == 0; }
    toolkit::Point In(toolkit::Size size) { return {Below(std::max(1, size.width)), Below(std::max(1, size.height))}; }

private:
    std::mt19937_64 engine_;
};

struct KeyName {
    Key key;
    const char* name;
};
constexpr std::array<KeyName, 9> kKeys{{{Key::Tab, "Tab"},
                                        {Key::Backtab, "Shift+Tab"},
                                        {Key::Left, "Left"},
                                        {Key::Right, "Right"},
                                        {Key::Up, "Up"},
                                        {Key::Down, "Down"},
                                        {Key::Enter, "Enter"},
                                        {Key::Space, "Space"},
                                        {Key::Escape, "Esc"}}};
constexpr std::array<KeyName, 3> kNoticeKeys{{{Key::Enter, "Enter"}, {Key::Escape, "Esc"}, {Key::Space, "Space"}}};

TForm1* AsQuestion(const toolkit::Form* window) {
    auto* form = dynamic_cast<TForm1*>(const_cast<toolkit::Form*>(window));
    return form != nullptr && form != Form15 ? form : nullptr;
}

// The controls of a window that show when it does, in creation order.
void CollectShown(const toolkit::Component* component, std::vector<const toolkit::Control*>* shown) {
    for (const toolkit::Component* owned : component->Owned()) {
        const auto* control = dynamic_cast<const toolkit::Control*>(owned);
        if (control == nullptr || !ShownIn(control)) continue;
        shown->push_back(control);
        CollectShown(control, shown);
    }
}

// The control that shows at a point of a control, looked for down through what it holds; the point is made
// the found control's own.
const toolkit::Control* ShownAt(const toolkit::Control* control, toolkit::Point* at) {
    const std::vector<toolkit::Component*>& owned = control->Owned();
    for (auto it = owned.rbegin(); it != owned.rend(); ++it) {  // the last made lies on top
        const auto* child = dynamic_cast<const toolkit::Control*>(*it);
        if (child == nullptr || !ShownIn(child)) continue;
        const toolkit::Rect place = PlaceOf(child);
        if (at->x < place.x || at->y < place.y || at->x >= place.Right() || at->y >= place.Bottom()) continue;
        *at = {at->x - place.x, at->y - place.y};
        return ShownAt(child, at);
    }
    return control;
}

struct Event {
    enum class Kind { Click, Key, Close } kind;
    const toolkit::Form* form = nullptr;       // the window clicked or closed, or the one with the focus
    const toolkit::Control* target = nullptr;  // what is clicked: a control, or the window itself
    toolkit::Point at;                         // in target's coordinates
    const KeyName* key = nullptr;
    int presses = 1;  // more than one: a burst, queued together
    KeyName notice{};
    std::string Describe() const {
        std::ostringstream out;
        switch (kind) {
        case Kind::Click:
            out << "click " << PathOf(target) << " at (" << at.x << ", " << at.y << ')';
            break;
        case Kind::Key:
            out << "key " << key->name << " to " << (Focused().empty() ? form->Name() : Focused());
            break;
        case Kind::Close:
            out << "close " << form->Name() << " from its frame";
            break;
        }
        if (presses > 1) out << ", " << presses << " times at once";
        if (kind != Kind::Close) out << " (a notice would get " << notice.name << ')';
        return out.str();
    }
};

class MonkeyTest : public BehaviourTest {
protected:
    // The push button an event would press, if any: a click on one, Space on one, Enter on one or on a
    // window with a default button.
    static const toolkit::BitBtn* PressedButton(const Event& e) {
        if (e.kind == Event::Kind::Click) return dynamic_cast<const toolkit::BitBtn*>(e.target);
        if (e.key->key != Key::Space && e.key->key != Key::Enter) return nullptr;
        const std::string focus = Focused();
        const toolkit::BitBtn* focused = nullptr;
        std::vector<const toolkit::Control*> shown;
        CollectShown(e.form, &shown);
        for (const toolkit::Control* control : shown)
            if (PathOf(control) == focus) focused = dynamic_cast<const toolkit::BitBtn*>(control);
        if (focused != nullptr || e.key->key == Key::Space) return focused;
        return e.form->DefaultButton();
    }

    // Whether the event would likely end the program, or the quiz: Exit, closing a question window or the
    // main window, or taking the last window off the screen.
    static bool CouldEnd(const Event& e, std::size_t windowsOnScreen) {
        if (e.kind == Event::Kind::Close)
            return e.form == Form1 || AsQuestion(e.form) != nullptr || windowsOnScreen == 1;
        const toolkit::BitBtn* button = PressedButton(e);
        if (button == nullptr) return false;
        if (dynamic_cast<const TForm1*>(e.form) != nullptr) return button->Name() == "BitBtn1";
        return windowsOnScreen == 1;  // every button of the About window and the sheet closes its window
    }

    Event DrawOne(Dice& dice) const {
        const std::vector<const toolkit::Form*> shown = FormsOnScreen();
        Event e{};
        const int roll = dice.Below(100);
        if (roll < 46) {
            e.kind = Event::Kind::Click;
            e.form = shown[static_cast<std::size_t>(dice.Below(static_cast<int>(shown.size())))];
            // Half the clicks aim at a control, or the small buttons would hardly ever be hit.
            std::vector<const toolkit::Control*> controls;
            CollectShown(e.form, &controls);
            if (dice.OneIn(2) || controls.empty()) {
                e.at = dice.In(ClientSizeOf(e.form));
                e.target = ShownAt(e.form, &e.at);
            } else {
                e.target = controls[static_cast<std::size_t>(dice.Below(static_cast<int>(controls.size())))];
                e.at = dice.In(PlaceOf(e.target).Extent());
            }
        } else if (roll < 94) {
            e.kind = Event::Kind::Key;
            e.key = &kKeys[static_cast<std::size_t>(dice.Below(static_cast<int>(kKeys.size())))];
            const toolkit::Form* current = toolkit::Application::Instance().CurrentForm();
            e.form = current != nullptr && OnScreen(current) ? current : shown.front();
        } else {
            e.kind = Event::Kind::Close;
            e.form = shown[static_cast<std::size_t>(dice.Below(static_cast<int>(shown.size())))];
        }
        e.notice = kNoticeKeys[static_cast<std::size_t>(dice.Below(static_cast<int>(kNoticeKeys.size())))];
        if (e.kind != Event::Kind::Close && dice.OneIn(kBurstOdds)) e.presses = 2 + dice.Below(7);
        return e;
    }

    Event Draw(Dice& dice) const {
        for (;;) {
            Event e = DrawOne(dice);
            if (!CouldEnd(e, FormsOnScreen().size()) || dice.OneIn(kEndOdds)) return e;
        }
    }

    void Perform(const Event& e) {
        if (e.kind == Event::Kind::Close) {
            CloseFromFrame(e.form);
            return;
        }
        boxes_.AnswerWith(e.notice.key);
        if (e.kind == Event::Kind::Click) {
            // A click on a window behind first brings it to the front, as the window manager does.
            if (e.form != toolkit::Application::Instance().CurrentForm()) Activate(e.form);
            ClickAt(e.target, e.at, e.presses);
        } else {
            PressQueued(e.key->key, e.presses);
        }
    }

    // Takes note of the windows that went off the screen and of the score their answers earn.
    void Follow(const std::set<const toolkit::Form*>& before) {
        for (std::size_t i = 0; i < kQuestionOrder.size(); ++i) {
            TForm1* form = Question(kQuestionOrder[i]);
            if (OnScreen(form)) shown_.insert(form);
            if (!before.contains(form) || OnScreen(form)) continue;
            left_.insert(form);
            leftWith_[form] = CheckedOption(form);
            const toolkit::Form* successor = i + 1 < kQuestionOrder.size() ? FormOf(kQuestionOrder[i + 1]) : Form15;
            if (OnScreen(successor) && Checked(Option(form, kAnswerKey[i]))) ++earned_;
        }
        if (OnScreen(Form15)) shown_.insert(Form15);
        if (before.contains(Form15) && !OnScreen(Form15)) left_.insert(Form15);
    }

    std::vector<std::string> Violations(int scoreBefore) const {
        std::vector<std::string> found;
        auto expect = [&found](bool holds, const std::string& what) {
            if (!holds) found.push_back(what);
        };
        const int score = Score;
        const auto leftQuestions = static_cast<int>(left_.size() - (left_.contains(Form15) ? 1 : 0));
        expect(score >= 0 && score <= 12, "the score " + std::to_string(score) + " is outside 0..12");
        expect(score >= scoreBefore,
               "the score fell from " + std::to_string(scoreBefore) + " to " + std::to_string(score));
        expect(score <= scoreBefore + 1,
               "the score jumped from " + std::to_string(scoreBefore) + " to " + std::to_string(score));
        expect(score <= leftQuestions, "the score " + std::to_string(score) + " exceeds the " +
                                           std::to_string(leftQuestions) + " questions left behind");
        expect(score == earned_,
               "the score is " + std::to_string(score) + ", the answers given earn " + std::to_string(earned_));

        int questionsOnScreen = 0;
        for (const WindowId window : kQuestionOrder) {
            TForm1* form = Question(window);
            if (!OnScreen(form)) continue;
            ++questionsOnScreen;
            expect(ShownText(form->Label7) == Worded(score),
                   form->Name() + " shows \"" + ShownText(form->Label7) + "\"");
        }
        expect(questionsOnScreen <= 1, std::to_string(questionsOnScreen) + " question windows are on screen");
        for (const toolkit::Form* form : left_)
            expect(!OnScreen(form), form->Name() + " was left and is on screen again");
        // A window that was left takes no more input: a click still queued for it changes nothing there.
        for (const auto& [form, option] : leftWith_)
            expect(CheckedOption(form) == option, form->Name() + " was left with option " + std::to_string(option) +
                                                      " checked and now has " + std::to_string(CheckedOption(form)));
        // The run stands where the screen does: at the question on screen, past the last once the result showed.
        const WindowId runAt = Progress.Current();
        for (const WindowId window : kQuestionOrder)
            if (OnScreen(Question(window)))
                expect(runAt == window, "the run is at " + std::string(quiz::NameOf(runAt)) + " while " +
                                            std::string(quiz::NameOf(window)) + " is on screen");
        if (shown_.contains(Form15)) {
            expect(runAt == WindowId::Form15,
                   "the result was shown and the run is at " + std::string(quiz::NameOf(runAt)));
            expect(questionsOnScreen == 0, "a question window is on screen with the result window shown");
            expect(ShownText(Form15->Label4) == Worded(score),
                   "the result window shows \"" + ShownText(Form15->Label4) + "\"");
            const int tier = score == 12 ? 0 : score >= 8 ? 1 : 2;
            const std::array<const toolkit::Control*, 3> texts = {Form15->StaticText2, Form15->StaticText3,
                                                                  Form15->StaticText4};
            const std::array<const toolkit::Control*, 3> pictures = {Form15->Image2, Form15->Image3, Form15->Image4};
            for (std::size_t i = 0; i < 3; ++i) {
                const bool wanted = static_cast<int>(i) == tier;
                expect(ShownIn(texts[i]) == wanted, PathOf(texts[i]) + (wanted ? " is hidden" : " is shown"));
                expect(ShownIn(pictures[i]) == wanted, PathOf(pictures[i]) + (wanted ? " is hidden" : " is shown"));
            }
        }

        const bool ended = toolkit::Application::Instance().Terminating();
        expect(ended || !FormsOnScreen().empty(), "no window is on screen and the program has not ended");
        const toolkit::Form* current = toolkit::Application::Instance().CurrentForm();
        expect(ended || (current != nullptr && OnScreen(current)),
               "the current form is " + (current != nullptr ? current->Name() : std::string("none")) +
                   ", not a window on screen");
        expect(!ModalBoxUp(), "a modal box is still up");
        for (const SeenBox& box : boxes_.Seen()) {
            expect(!box.stayed, "a notice did not close on its key");
            expect(box.caption == kNoticeCaption && box.text == kNoticeText,
                   "a box came up: " + box.caption + ": " + box.text);
        }
        for (const bool fair : noticeFair_)
            expect(fair, "the notice came up though no question window on top lacked a choice");
        for (const std::string& url : Opened()) expect(url == shell::SiteAddress(), "the desktop was handed " + url);
        return found;
    }

    BoxWatch boxes_{Key::Enter};
    std::vector<bool> noticeFair_;  // for each box of the event: over a question window with nothing checked
    int notices_ = 0;
    std::set<const toolkit::Form*> shown_;
    std::set<const toolkit::Form*> left_;
    std::map<TForm1*, int> leftWith_;  // the option each question window was left with
    int earned_ = 0;
};

TEST_F(MonkeyTest, RandomEventsKeepTheProgramsInvariants) {
    const std::optional<std::uint64_t> seedSetting = FromEnvironment("MONKEY_SEED", 1);
    const std::optional<std::uint64_t> eventsSetting = FromEnvironment("MONKEY_EVENTS", kDefaultEvents);
    ASSERT_TRUE(seedSetting && eventsSetting) << "MONKEY_SEED and MONKEY_EVENTS take whole numbers";
    const std::uint64_t seed = seedSetting.value_or(0);
    const std::uint64_t events = eventsSetting.value_or(0);
    const bool trace = std::getenv("MONKEY_TRACE") != nullptr;  // to follow a replay event by event
    boxes_.whenUp = [this](const SeenBox&) {
        ++notices_;
        const TForm1* over = AsQuestion(toolkit::Application::Instance().CurrentForm());
        noticeFair_.push_back(over != nullptr && CheckedOption(const_cast<TForm1*>(over)) == 0);
    };
    Dice dice(seed);
    shown_.insert(Form1);
    std::deque<std::string> recent;
    std::uint64_t done = 0;
    bool ended = false;
    for (; done < events && !ended; ++done) {
        const std::vector<const toolkit::Form*> on = FormsOnScreen();
        const std::set<const toolkit::Form*> before(on.begin(), on.end());
        const int scoreBefore = Score;
        boxes_.Forget();
        noticeFair_.clear();
        const Event e = Draw(dice);
        const std::string what = e.Describe();
        if (trace) std::cout << done + 1 << ": " << what << std::endl;
        Perform(e);
        Follow(before);
        recent.push_back(what);
        if (recent.size() > 8) recent.pop_front();
        const std::vector<std::string> broken = Violations(scoreBefore);
        if (!broken.empty()) {
            std::ostringstream report;
            report << "seed " << seed << ", event " << done + 1 << ": " << what << '\n';
            for (const std::string& b : broken) report << "  " << b << '\n';
            report << "the events up to it:\n";
            for (const std::string& r : recent) report << "  " << r << '\n';
            report << "replay: MONKEY_SEED=" << seed << " MONKEY_EVENTS=" << done + 1
                   << " with --gtest_filter=MonkeyTest.*";
            ADD_FAILURE() << report.str();
            break;
        }
        ended = toolkit::Application::Instance().Terminating();
    }
    // One line for the driver, which strings the runs of a stream together.
    std::cout << "monkey: seed " << seed << ": " << done << " events, " << (ended ? "ended" : "used up") << ", score "
              << Score << ", notices " << notices_ << ", result window "
              << (shown_.contains(Form15) ? "shown" : "not reached") << std::endl;
}

}  // namespace
}  // namespace behaviour
