// One run through the quiz: what Next does, the order of the windows, the wording and grade of a score.
#include "AnswerKey.h"
#include "QuizEngine.h"
#include "Unit14.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace {

using quiz::LeaveAction;
using quiz::ResultTier;
using quiz::WindowId;
using quiz::QuizFlow::Advance;
using quiz::QuizFlow::ScoreText;
using quiz::QuizFlow::TierOf;

// What one question window should do on Next: the item it asks, the window that follows, and
// whether it is hidden or closed on leaving.
struct Question {
    WindowId window;
    int item;
    WindowId successor;
    LeaveAction leave;
};

// The rows are in the order of a run, each successor being the window of the next row. The tests
// that drive a RunState walk them in that order and would meet stale presses if rows were swapped.
// Only Form1 is hidden; the others close.
const Question kQuestions[] = {
    {WindowId::Form1, 1, WindowId::Form3, LeaveAction::Hide},
    {WindowId::Form3, 2, WindowId::Form4, LeaveAction::Close},
    {WindowId::Form4, 3, WindowId::Form5, LeaveAction::Close},
    {WindowId::Form5, 4, WindowId::Form6, LeaveAction::Close},
    {WindowId::Form6, 5, WindowId::Form7, LeaveAction::Close},
    {WindowId::Form7, 6, WindowId::Form8, LeaveAction::Close},
    {WindowId::Form8, 7, WindowId::Form9, LeaveAction::Close},
    {WindowId::Form9, 8, WindowId::Form10, LeaveAction::Close},
    {WindowId::Form10, 9, WindowId::Form11, LeaveAction::Close},
    {WindowId::Form11, 10, WindowId::Form12, LeaveAction::Close},
    {WindowId::Form12, 11, WindowId::Form13, LeaveAction::Close},
    {WindowId::Form13, 12, WindowId::Form15, LeaveAction::Close},
};

// Takes an item number from 1 to 12 and shifts it to the key's zero-based index, so item 1 reads
// element 0. The range is not checked.
int RightOf(int item) { return kAnswerKey[static_cast<std::size_t>(item - 1)]; }

// Presses Next with just the given option checked, 1 to 3, and lets Advance update the caller's
// score. This is the form without a RunState, so any question window can be pressed in any order.
std::optional<quiz::Step> Pick(WindowId window, int option, int& score) {
    return Advance(window, option == 1, option == 2, option == 3, score);
}

TEST(QuizFlow, EveryQuestionWindowNamesItsSuccessorAndHowItLeaves) {
    for (const Question& q : kQuestions) {
        for (int option = 1; option <= 3; ++option) {
            // The score is of no interest here, but all three options are tried because a wrong
            // answer must lead to the same window as the right one.
            int score = 0;
            const auto step = Pick(q.window, option, score);
            // Leaves the test before the empty optional is dereferenced below.
            if (!step.has_value()) {
                ADD_FAILURE() << quiz::NameOf(q.window) << " option " << option << " gave no step";
                return;
            }
            EXPECT_EQ(step->successor, q.successor) << quiz::NameOf(q.window) << " option " << option;
            EXPECT_EQ(step->leave, q.leave) << quiz::NameOf(q.window) << " option " << option;
        }
    }
}

TEST(QuizFlow, NextWithoutAChoiceLeavesEverythingAsItWas) {
    for (const Question& q : kQuestions) {
        // Starts above zero so that a reset of the score would show as well as an added point.
        int score = 5;
        for (int press = 0; press < 3; ++press) {
            EXPECT_EQ(Advance(q.window, false, false, false, score), std::nullopt) << quiz::NameOf(q.window);
        }
        EXPECT_EQ(score, 5) << quiz::NameOf(q.window);
    }
}

TEST(QuizFlow, ExactlyTheRightOptionEarnsOnePoint) {
    for (const Question& q : kQuestions) {
        int earning = 0;
        for (int option = 1; option <= 3; ++option) {
            int score = 3;
            Pick(q.window, option, score);
            // From 3 the right option must give 4 and the other two must leave 3.
            const int expected = option == RightOf(q.item) ? 4 : 3;
            EXPECT_EQ(score, expected) << quiz::NameOf(q.window) << " option " << option;
            earning += score - 3;
        }
        // Guards the key as well: an entry outside 1 to 3 would match no option, and the check
        // inside the loop alone could pass with no point ever earned.
        EXPECT_EQ(earning, 1) << quiz::NameOf(q.window);
    }
}

TEST(QuizFlow, AWholeRunEndsOnTheResultWindowWithItsScoreAndTier) {
    struct Run {
        std::string_view name;
        // Gives the option to check, 1 to 3, for an item number.
        std::function<int(int item)> choose;
        int score;
        ResultTier tier;
    };
    // RightOf(item) % 3 + 1 is always a wrong but valid option: 1 becomes 2, 2 becomes 3 and 3
    // becomes 1. The scores 11 and 8 are the two ends of the Good tier.
    const Run runs[] = {
        {"all right", [](int item) { return RightOf(item); }, 12, ResultTier::Top},
        {"all wrong", [](int item) { return RightOf(item) % 3 + 1; }, 0, ResultTier::Low},
        {"always option 1", [](int) { return 1; }, 5, ResultTier::Low},
        {"always option 2", [](int) { return 2; }, 2, ResultTier::Low},
        {"right but the last", [](int item) { return item < 12 ? RightOf(item) : RightOf(item) % 3 + 1; }, 11,
         ResultTier::Good},
        {"right for the first eight", [](int item) { return item <= 8 ? RightOf(item) : RightOf(item) % 3 + 1; }, 8,
         ResultTier::Good},
    };
    for (const Run& run : runs) {
        int score = 0;
        WindowId window = WindowId::Form1;
        int asked = 0;
        // Follows the successors that Advance returns, not the table above, until a window asks no
        // item.
        while (const quiz::QuizItem* item = quiz::ItemAskedBy(window)) {
            // Compares before counting, so a thirteenth question fails here. Without this bound,
            // successors that form a circle would keep the loop running for ever.
            ASSERT_LT(asked++, quiz::ItemCount) << run.name;
            const auto step = Pick(window, run.choose(item->number), score);
            if (!step.has_value()) {
                ADD_FAILURE() << run.name << ": no step from " << quiz::NameOf(window);
                return;
            }
            window = step->successor;
        }
        EXPECT_EQ(asked, quiz::ItemCount) << run.name;
        EXPECT_EQ(window, WindowId::Form15) << run.name;
        EXPECT_EQ(score, run.score) << run.name;
        EXPECT_EQ(TierOf(score), run.tier) << run.name;
    }
}

// Within a run only the current question takes an answer: a Next still queued for a window already
// left, or one for a window not yet reached, counts nothing and moves nothing.
TEST(QuizFlow, ARunTakesAnAnswerOnlyForItsCurrentQuestion) {
    // Runs to 12 inclusive: 0 is a run not yet begun, and 12 is a finished one, with every
    // question behind it.
    for (std::size_t reached = 0; reached <= std::size(kQuestions); ++reached) {
        quiz::RunState run;
        int score = 0;
        for (std::size_t i = 0; i < reached; ++i) {
            const Question& q = kQuestions[i];
            // With all three options checked each question earns its point whatever the key says,
            // so the score must equal the number of questions passed.
            ASSERT_TRUE(std::holds_alternative<quiz::Step>(Advance(q.window, true, true, true, score, run)))
                << quiz::NameOf(q.window);
        }
        // After the last question no row is left to read, and the run must stand at Form15. None
        // of the question windows is then current, so all twelve are tried below.
        const WindowId current = reached < std::size(kQuestions) ? kQuestions[reached].window : WindowId::Form15;
        ASSERT_EQ(run.Current(), current);
        ASSERT_EQ(score, static_cast<int>(reached));
        for (const Question& other : kQuestions) {
            if (other.window == current) continue;
            for (int option = 0; option <= 3; ++option) {  // 0: nothing checked, which must not bring the notice
                EXPECT_TRUE(std::holds_alternative<quiz::StalePress>(
                    Advance(other.window, option == 1, option == 2, option == 3, score, run)))
                    << quiz::NameOf(other.window) << " while at " << quiz::NameOf(current) << ", option " << option;
            }
        }
        // Checked after the whole round of presses, so a point or a move caused by any one of them
        // shows.
        EXPECT_EQ(score, static_cast<int>(reached)) << "at " << quiz::NameOf(current);
        EXPECT_EQ(run.Current(), current);
    }
}

TEST(QuizFlow, ARunMovesOnlyWhenAChoiceIsMade) {
    quiz::RunState run;
    int score = 0;
    // Repeated to show that asking for a choice does not use up the question: the same window can
    // still be answered afterwards.
    for (int press = 0; press < 3; ++press)
        EXPECT_TRUE(
            std::holds_alternative<quiz::ChoiceNeeded>(Advance(WindowId::Form1, false, false, false, score, run)));
    EXPECT_EQ(run.Current(), WindowId::Form1);
    const quiz::Outcome outcome =
        Advance(WindowId::Form1, true, false, false, score, run);  // wrong: no point, but it moves on
    // Gives a null pointer if the outcome holds anything but a Step, hence the assertion before it
    // is used.
    const auto* step = std::get_if<quiz::Step>(&outcome);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->successor, WindowId::Form3);
    EXPECT_EQ(run.Current(), WindowId::Form3);
    EXPECT_EQ(score, 0);
    // A window that asks nothing is refused with an exception even during a run, not treated as a
    // stale press, and the run stays where it was.
    EXPECT_THROW(Advance(WindowId::Form15, true, false, false, score, run), std::invalid_argument);
    EXPECT_THROW(Advance(WindowId::AboutBox, true, false, false, score, run), std::invalid_argument);
    EXPECT_EQ(run.Current(), WindowId::Form3);
}

// Every Next of a run sent several times over, as a burst of clicks delivers it: the score of one press each.
TEST(QuizFlow, ABurstOfNextsScoresEachQuestionOnce) {
    // The second run expects a point for items 1, 3, 5, 7, 9 and 11 only, 6 in all, so repeats of
    // wrong answers are covered too.
    const std::pair<std::string_view, std::function<int(int)>> runs[] = {
        {"all right", [](int item) { return RightOf(item); }},
        {"right for the odd items", [](int item) { return item % 2 == 1 ? RightOf(item) : RightOf(item) % 3 + 1; }},
    };
    for (const auto& [name, choose] : runs) {
        quiz::RunState run;
        int score = 0, expected = 0;
        for (const Question& q : kQuestions) {
            const int option = choose(q.item);
            expected += option == RightOf(q.item) ? 1 : 0;
            ASSERT_TRUE(std::holds_alternative<quiz::Step>(
                Advance(q.window, option == 1, option == 2, option == 3, score, run)))
                << name;
            // The first press has moved the run on, so the same window is no longer current and
            // each repeat must come back as stale.
            for (int repeat = 0; repeat < 5; ++repeat)
                EXPECT_TRUE(std::holds_alternative<quiz::StalePress>(
                    Advance(q.window, option == 1, option == 2, option == 3, score, run)))
                    << name;
            // Compared after every question, so a failure names the window at which a repeat was
            // counted.
            EXPECT_EQ(score, expected) << name << ", " << quiz::NameOf(q.window);
        }
        EXPECT_EQ(run.Current(), WindowId::Form15) << name;
        // TierOf throws above 12, which a score that counted the repeats could reach.
        EXPECT_NO_THROW(TierOf(score)) << name;
    }
}

TEST(QuizFlow, ScoreTextPicksTheSuffixByTheWholeNumber) {
    // Only 1 takes "балл" and only 2, 3 and 4 take "балла". The last digit does not decide: 21, 22
    // and 101 are expected with "баллов", unlike in ordinary Russian grammar. INT_MAX shows that
    // the largest int is still written out in full.
    const std::pair<int, std::string_view> cases[] = {
        {0, "0 баллов"},
        {1, "1 балл"},
        {2, "2 балла"},
        {3, "3 балла"},
        {4, "4 балла"},
        {5, "5 баллов"},
        {6, "6 баллов"},
        {7, "7 баллов"},
        {8, "8 баллов"},
        {9, "9 баллов"},
        {10, "10 баллов"},
        {11, "11 баллов"},
        {12, "12 баллов"},
        {21, "21 баллов"},
        {22, "22 баллов"},
        {101, "101 баллов"},
        {1000000, "1000000 баллов"},
        {INT_MAX, "2147483647 баллов"},
    };
    for (const auto& [n, text] : cases) EXPECT_EQ(ScoreText(n), text) << n;
}

TEST(QuizFlow, TierBoundaries) {
    // The scores on both sides of each change of tier, 7 and 8, then 11 and 12, with the lowest
    // possible score, 0.
    const std::pair<int, ResultTier> cases[] = {{0, ResultTier::Low},
                                                {7, ResultTier::Low},
                                                {8, ResultTier::Good},
                                                {11, ResultTier::Good},
                                                {12, ResultTier::Top}};
    for (const auto& [n, tier] : cases) EXPECT_EQ(TierOf(n), tier) << n;
}

TEST(QuizFlow, ValuesOutsideTheQuizAreRefused) {
    int score = 4;
    // Form16 is pressed with nothing checked and must still throw, so the window is judged before
    // the missing choice. The Advance calls share the score by reference, which lets the last line
    // prove that none of them changed it.
    const std::pair<std::string_view, std::function<void()>> invalid[] = {
        {"Advance on AboutBox", [&] { Advance(WindowId::AboutBox, true, false, false, score); }},
        {"Advance on Form15", [&] { Advance(WindowId::Form15, false, true, false, score); }},
        {"Advance on Form16", [&] { Advance(WindowId::Form16, false, false, false, score); }},
        {"ScoreText(-1)", [] { ScoreText(-1); }},
        {"TierOf(-1)", [] { TierOf(-1); }},
        {"TierOf(13)", [] { TierOf(13); }},
    };
    for (const auto& [name, call] : invalid) EXPECT_THROW(call(), std::invalid_argument) << name;
    EXPECT_EQ(score, 4);
}

// Reads the program-wide score and progress as they stand at start-up. This holds in whatever
// order the tests run because the others here pass a score and a RunState of their own; one that
// used these globals would break it.
TEST(QuizFlow, TheProgramWideScoreStartsAtZero) {
    EXPECT_EQ(Score, 0);
    EXPECT_EQ(Progress.Current(), WindowId::Form1);
}

}  // namespace
