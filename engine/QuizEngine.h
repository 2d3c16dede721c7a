// The quiz engine: the fifteen windows by name, the twelve fixed items and the flow of one run.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace quiz {

// The fifteen windows in creation order; Form1, the first, is the main window. Each entry is at once the
// window's identity, its name and the name of its program-wide reference; everything else derives from here.
// clang-format off
#define QUIZ_WINDOWS(X) \
    X(Form1) X(AboutBox) X(Form3) X(Form4) X(Form5) X(Form6) X(Form7) X(Form8) X(Form9) X(Form10) X(Form11) \
    X(Form12) X(Form13) X(Form15) X(Form16)
// clang-format on

#define QUIZ_WINDOW_ID(window) window,
enum class WindowId { QUIZ_WINDOWS(QUIZ_WINDOW_ID) };
#undef QUIZ_WINDOW_ID

#define QUIZ_WINDOW_ENTRY(window) WindowId::window,
inline constexpr std::array AllWindows = {QUIZ_WINDOWS(QUIZ_WINDOW_ENTRY)};
#undef QUIZ_WINDOW_ENTRY

std::string_view NameOf(WindowId window);  // "Form1", "AboutBox", ...

enum class LeaveAction { Hide, Close };
enum class ResultTier { Top, Good, Low };

struct QuizItem {
    int number;                               // 1..12
    WindowId window;                          // Form1, Form3..Form13
    std::string_view question;                // as the question window shows it
    std::array<std::string_view, 3> options;  // option 1..3, top to bottom
    int rightOption;                          // 1..3
    std::string_view sheetQuestion;           // as the answers sheet prints it
    std::string_view answerLine;              // begins with "Ответ: "
};

constexpr int ItemCount = 12;

const std::array<QuizItem, ItemCount>& Items();
const QuizItem& ItemOf(int number);            // throws std::out_of_range outside 1..12
const QuizItem* ItemAskedBy(WindowId window);  // nullptr for AboutBox, Form15, Form16

// The windows of a run in the order it meets them: the twelve question windows, then the result window.
const std::array<WindowId, ItemCount + 1>& RunOrder() noexcept;

struct Step {
    WindowId successor;
    LeaveAction leave;
};

// What a Next within a run comes to: all three are ordinary outcomes, none a failure.
struct ChoiceNeeded {};  // no option checked: the notice; the score and the run are untouched
struct StalePress {};    // not the run's current question (a press still queued for a window the run has left,
                         // or one for a window it has not reached): nothing counts, nothing moves
using Outcome = std::variant<ChoiceNeeded, StalePress, Step>;

class RunState;
namespace QuizFlow {
Outcome Advance(WindowId, bool, bool, bool, int&, RunState&);  // the only way a run moves on
}

// Where one run stands: each question is answered once, in order, and never again.
class RunState {
public:
    // The question window whose Next the run takes now; Form15 once the twelfth is answered.
    WindowId Current() const;

private:
    friend Outcome QuizFlow::Advance(WindowId, bool, bool, bool, int&, RunState&);
    int nextItem_ = 1;  // 1..12; 13 once the run is over
};

namespace QuizFlow {

// nullopt: no option checked, a choice is needed and `score` is untouched.
// Otherwise adds 1 to `score` when the item's right option is checked and names the successor and leave action.
// Throws std::invalid_argument for a window that asks no item.
std::optional<Step> Advance(WindowId window, bool option1, bool option2, bool option3, int& score);

// The same within a run: only the run's current question is answered, and the run moves on to its successor.
// StalePress, touching neither `score` nor `run`, for any other question window, whatever is checked.
// Throws std::invalid_argument for a window that asks no item.
Outcome Advance(WindowId window, bool option1, bool option2, bool option3, int& score, RunState& run);

// Digits followed by " баллов", " балл" or " балла"; throws std::invalid_argument for n < 0.
std::string ScoreText(int n);

// 12 is top, 8..11 good, 0..7 low; throws std::invalid_argument outside 0..12.
ResultTier TierOf(int n);

}  // namespace QuizFlow

}  // namespace quiz
