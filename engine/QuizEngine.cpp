// The twelve items of the quiz, the window names and the flow of one run through them.
#include "QuizEngine.h"

#include <cstddef>
#include <stdexcept>

namespace quiz {
namespace {

// Holds the quiz as constant tables and moves a run through them. The item table is the source:
// the run order is computed from it, and a compile-time check guards the numbering by which the
// code indexes both. A press of Next enters through the Advance that takes a RunState, which
// rejects windows other than the run's current one, then lets the plain Advance score the choice
// and name the successor. The score belongs to the caller, and the run's position to its RunState;
// nothing here changes between calls except through those two references.
#define QUIZ_WINDOW_NAME(window) #window,
// Expands the same window list as the enumeration, so a window's enumerator value is also the
// index of its name. Giving either a separate list would break that match.
constexpr std::array<std::string_view, AllWindows.size()> kNames = {QUIZ_WINDOWS(QUIZ_WINDOW_NAME)};
#undef QUIZ_WINDOW_NAME

// Every text exactly as the windows show it: the odd blanks are part of the program's look.
// clang-format off
constexpr std::array<QuizItem, ItemCount> kItems = {{
    {1, WindowId::Form1,
     "1. Кто упрекал Господа за Его милосердие?",
     {"Иов", "Иона", "Илия"}, 2,
     "1. Кто упрекал Господа за Его милосердие?",
     "Ответ: Иона 4:1-2"},
    {2, WindowId::Form3,
     "2. Кто тотчас же после смерти своей любимой жены надел праздничные одежды? ",
     {"Пророк Амос", "Пророк Иезекииль", " Анания"}, 2,
     "2. Кто тотчас же после смерти своей любимой жены надел праздничные одежды? ",
     "Ответ: Пророк Иезекииль 24:17-18"},
    {3, WindowId::Form4,
     "3. Какое непохвальное сходство мы находим между Иовом и Иеремией?",
     {"Они оба прокляли своих детей", "Они оба прокляли  свой народ", "Они оба прокляли день своего рождения"}, 3,
     "3. Какое непохвальное сходство мы находим между Иовом и Иеремией?",
     "Ответ: Они оба прокляли день своего рождения. Иов. 3:1, Иерем 20:14. "},
    {4, WindowId::Form5,
     "4. Кому было запрещено жаловаться и плакать, но не запрещено вздыхать?",
     {"Иезекиилю", "Иеремии", "Амосу"}, 1,
     "4.  Кому было запрещено жаловаться и плакать, но не запрещено вздыхать?",
     "Ответ: Иезекииль 24:16-17."},
    {5, WindowId::Form6,
     "5. Кто имел как раз столько, чтобы дать своим сыновьям по городу?",
     {"Соломон", "Давид", "Иаир"}, 3,
     "  5.  Кто имел как раз столько, чтобы дать своим сыновьям по городу?",
     "Ответ: Иаир. Суд. 10:3-4."},
    {6, WindowId::Form7,
     "6. У кого билось сердце, когда опасность прошла? И кто перестал плакать, когда наступило грустное время?",
     {"Девора. Самсон", "Гедеон. Соломон", "Саул. Давид"}, 3,
     "6.  У кого билось сердце, когда опасность прошла? И кто перестал плакать, когда наступило грустное время?",
     "Ответ: Саул. 1 Цар. 24:18. Давид. 2 Цар, 12:19-21."},
    {7, WindowId::Form8,
     "7. Как звали двух лжепророков, которых впоследствии так проклинали, что это проклятие сделалось общим для всех проклинаемых?",
     {"Ахав и Седекия", "Саул и Валаам", "Анания и Сапфира"}, 1,
     "7.  Как звали двух лжепророков, которых впоследствии так проклинали, что это проклятие сделалось общим для всех проклинаемых?",
     "Ответ: Ахав и Седекия Иерем. 29:21-23."},
    {8, WindowId::Form9,
     "8. Про кого сказано, что он не сделал ни одного напрасного выстрела?",
     {"Давид", "Авенир", "Ионафан"}, 3,
     "8.  Про кого сказано, что он не сделал ни одного напрасного выстрела?",
     "Ответ: Про Ионафана. 2 Цар. 1:22 "},
    {9, WindowId::Form10,
     "9. Кто из посланцев в своем путешествии заболел сначала телесно, потом тоской по родине и в маленьком письме принес назад больше ценности, чем нес туда?",
     {"Епафродит", "Онисим", "Тит"}, 1,
     "9. Кто из посланцев в своем путешествии заболел сначала телесно, потом тоской по родине и в маленьком письме принес назад больше ценности, чем нес туда?",
     "Ответ: Епафродит. Филип. 2:25 и след. и 4:18"},
    {10, WindowId::Form11,
     "10. Какому царю должны были повиноваться даже дикие звери?",
     {"Навуходоносор", "Дарий", "Ирод"}, 1,
     "10. Какому царю должны были повиноваться даже дикие звери?",
     "Ответ: Навуходоносор, Дан. 2:37-38. Иерем. 27:6; 28:14 "},
    {11, WindowId::Form12,
     "11. Какая пища презираема теми, которые в ней нуждаются, и съедаема теми, которым она не нужна?",
     {"Манна", "Хлеб", "Слезы"}, 3,
     "11.  Какая пища презираема теми, которые в ней нуждаются, и съедаема теми, которым она не нужна? ",
     "Ответ: Слезы Пс. 41:4"},
    {12, WindowId::Form13,
     "12. Какие два царя произнесли сами себе, не зная того, смертный приговор?",
     {"Давид и Ахав", "Саул и Ирод", "Дарий и Соломон"}, 1,
     "12.   Какие два царя произнесли сами себе, не зная того, смертный приговор?",
     "Ответ: Давид 2 Цар. 12:5 и след. Ахав. 3 Цар. 20:39-42"},
}};
// clang-format on

// Each question window leads to the next item's; the last to the result window.
constexpr std::array<WindowId, ItemCount + 1> kRunOrder = [] {
    // Item i fills slot i and the result window takes the slot after the last: slot 0 is Form1,
    // slot 1 Form3, slot 11 Form13 and slot 12 Form15. An item's number, one more than its own
    // slot, is therefore the slot of its successor.
    std::array<WindowId, ItemCount + 1> order{};
    for (std::size_t i = 0; i < kItems.size(); ++i) order[i] = kItems[i].window;
    order[ItemCount] = WindowId::Form15;
    return order;
}();

// Runs in the static_assert below, so a faulty table stops the build. Numbers that run 1 to 12 in
// table order are what let ItemOf and Advance use a number as an index without searching.
constexpr bool TableIsSound() {
    for (int i = 0; i < ItemCount; ++i) {
        const QuizItem& item = kItems[static_cast<std::size_t>(i)];
        if (item.number != i + 1 || item.rightOption < 1 || item.rightOption > 3) return false;
        if (!item.answerLine.starts_with("Ответ: ")) return false;
    }
    return true;
}
static_assert(TableIsSound(), "items out of order, a right option outside 1..3 or an answer line without its lead");

}  // namespace

std::string_view NameOf(WindowId window) {
    // A negative value cast into the enumeration turns into a huge unsigned index, so the single
    // upper bound check catches it too.
    const auto index = static_cast<std::size_t>(window);
    if (index >= kNames.size()) throw std::out_of_range("no such window");
    return kNames[index];
}

const std::array<QuizItem, ItemCount>& Items() { return kItems; }

const QuizItem& ItemOf(int number) {
    if (number < 1 || number > ItemCount) throw std::out_of_range("the quiz has items 1 to 12 only");
    return kItems[static_cast<std::size_t>(number - 1)];
}

const std::array<WindowId, ItemCount + 1>& RunOrder() noexcept { return kRunOrder; }

// The position counts from 1 and the table from 0: a new run at 1 reads slot 0, Form1, and a
// finished one at 13 reads slot 12, the result window.
WindowId RunState::Current() const { return kRunOrder[static_cast<std::size_t>(nextItem_ - 1)]; }

// Searches by window because window values and item numbers do not line up: AboutBox sits between
// Form1 and Form3. The null result doubles as the test for a window without a question in both
// Advance functions.
const QuizItem* ItemAskedBy(WindowId window) {
    for (const QuizItem& item : kItems) {
        if (item.window == window) return &item;
    }
    return nullptr;
}

namespace QuizFlow {

// Keeps no memory of earlier calls, so the same right answer passed twice adds two points. The
// overload with a RunState is what limits each question to one.
std::optional<Step> Advance(WindowId window, bool option1, bool option2, bool option3, int& score) {
    const QuizItem* item = ItemAskedBy(window);
    if (item == nullptr) throw std::invalid_argument("this window asks no question");
    // Must come before the scoring and the successor, so that a press without a choice leaves
    // everything as it was.
    if (!option1 && !option2 && !option3) return std::nullopt;

    const std::array<bool, 3> checked = {option1, option2, option3};
    // Looks only at the right option's flag. It relies on the caller passing at most one option as
    // checked, since all three set at once would score as right.
    if (checked[static_cast<std::size_t>(item->rightOption - 1)]) ++score;

    // The number is used unreduced on purpose: item 1 reads slot 1, Form3, and item 12 reads slot
    // 12, the result window, which is why the run order has one entry more than there are items.
    const WindowId successor = kRunOrder[static_cast<std::size_t>(item->number)];
    // Closing the main window would end the program, so Form1 only hides.
    const LeaveAction leave = window == WindowId::Form1 ? LeaveAction::Hide : LeaveAction::Close;
    return Step{successor, leave};
}

// Once the run is over, its current window is Form15, which asks nothing; every question window is
// then stale, and the position can't pass 13.
Outcome Advance(WindowId window, bool option1, bool option2, bool option3, int& score, RunState& run) {
    if (ItemAskedBy(window) == nullptr) throw std::invalid_argument("this window asks no question");
    // Checked before the choice, so that a window the run has left shows no notice either.
    if (window != run.Current()) return StalePress{};
    const std::optional<Step> step = Advance(window, option1, option2, option3, score);
    if (!step) return ChoiceNeeded{};
    // Reached only after a scored step, so a missing choice leaves the same question current and
    // the user can press again. The score and the position thus advance in the same call.
    ++run.nextItem_;
    return *step;
}

std::string ScoreText(int n) {
    if (n < 0) throw std::invalid_argument("a score is never negative");
    // The whole number decides, not its last digit: 21 is "21 баллов".
    std::string_view suffix = " баллов";
    // Zero and everything from 5 up keep the default ending, so 0 gives "0 баллов", 1 gives "1
    // балл", 3 gives "3 балла" and 22 gives "22 баллов".
    if (n == 1) {
        suffix = " балл";
    } else if (n >= 2 && n <= 4) {
        suffix = " балла";
    }
    return std::to_string(n).append(suffix);
}

ResultTier TierOf(int n) {
    // A run whose score starts at 0 stays within this range, since each of the twelve items adds
    // at most one point. A score carried over from an earlier run could exceed it and throw.
    if (n < 0 || n > ItemCount) throw std::invalid_argument("a final score lies between 0 and 12");
    if (n == ItemCount) return ResultTier::Top;
    return n >= 8 ? ResultTier::Good : ResultTier::Low;
}

}  // namespace QuizFlow

}  // namespace quiz
