// The twelve fixed items: answer key, windows, and the blanks that belong to the texts.
#include "AnswerKey.h"
#include "QuizEngine.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace {

using quiz::WindowId;

// Names the six texts of an item, so that a table row can point at one text as an item number and
// a Field.
enum class Field { Question, Option1, Option2, Option3, SheetQuestion, AnswerLine };

// Returns a view of the chosen text, not a copy, so the item has to outlive the result.
std::string_view TextOf(const quiz::QuizItem& item, Field field) {
    switch (field) {
    case Field::Question:
        return item.question;
    case Field::Option1:
        return item.options[0];
    case Field::Option2:
        return item.options[1];
    case Field::Option3:
        return item.options[2];
    case Field::SheetQuestion:
        return item.sheetQuestion;
    case Field::AnswerLine:
        return item.answerLine;
    }
    // Reached only by a value that is none of the enumerators. The empty view then fails the sweep
    // over all the texts, which asserts that no text is empty.
    return {};
}

// Kept by hand in step with Field: an enumerator missing here would be passed over by the sweep
// for stray blanks without any test failing.
constexpr Field kFields[] = {Field::Question, Field::Option1,       Field::Option2,
                             Field::Option3,  Field::SheetQuestion, Field::AnswerLine};

// Drops every plain space and nothing else, so "4.  Кому" becomes "4.Кому". Working byte by byte
// is sound for Cyrillic in UTF-8, where no byte of a longer character equals a space.
std::string WithoutBlanks(std::string_view text) {
    std::string result(text);
    std::erase(result, ' ');
    return result;
}

TEST(QuizContent, RightOptionsFollowTheAnswerKey) {
    // A key of another length than the items ends the test here, before the loop indexes it.
    ASSERT_EQ(quiz::Items().size(), kAnswerKey.size());
    for (int n = 1; n <= quiz::ItemCount; ++n) {
        EXPECT_EQ(quiz::ItemOf(n).rightOption, kAnswerKey[static_cast<std::size_t>(n - 1)]) << "item " << n;
    }
}

TEST(QuizContent, EachItemHasItsNumberAndItsWindow) {
    // Written out because number and window do not run level: item 1 is on Form1, but from item 2
    // on the form's number is one ahead, up to item 12 on Form13.
    const std::pair<int, WindowId> expected[] = {
        {1, WindowId::Form1},  {2, WindowId::Form3},   {3, WindowId::Form4},   {4, WindowId::Form5},
        {5, WindowId::Form6},  {6, WindowId::Form7},   {7, WindowId::Form8},   {8, WindowId::Form9},
        {9, WindowId::Form10}, {10, WindowId::Form11}, {11, WindowId::Form12}, {12, WindowId::Form13}};
    for (const auto& [number, window] : expected) {
        const quiz::QuizItem& item = quiz::ItemOf(number);
        // Addresses are compared, not contents: ItemOf and ItemAskedBy must both hand out the
        // element of Items() itself, and a copy with equal texts would fail.
        EXPECT_EQ(&item, &quiz::Items()[static_cast<std::size_t>(number - 1)]) << number;
        EXPECT_EQ(item.number, number);
        EXPECT_EQ(item.window, window) << number;
        EXPECT_EQ(quiz::ItemAskedBy(window), &item) << quiz::NameOf(window);
    }
    // A window that asks nothing gives a null pointer, which is also what ends the walk through a
    // whole run in the flow tests.
    for (WindowId window : {WindowId::AboutBox, WindowId::Form15, WindowId::Form16}) {
        EXPECT_EQ(quiz::ItemAskedBy(window), nullptr) << quiz::NameOf(window);
    }
}

TEST(QuizContent, WindowsAreNamedAndListedInCreationOrder) {
    // The second place belongs to AboutBox, and Form13 is followed directly by Form15, so neither
    // position nor name can be worked out from the other.
    const std::pair<WindowId, std::string_view> expected[] = {
        {WindowId::Form1, "Form1"},   {WindowId::AboutBox, "AboutBox"}, {WindowId::Form3, "Form3"},
        {WindowId::Form4, "Form4"},   {WindowId::Form5, "Form5"},       {WindowId::Form6, "Form6"},
        {WindowId::Form7, "Form7"},   {WindowId::Form8, "Form8"},       {WindowId::Form9, "Form9"},
        {WindowId::Form10, "Form10"}, {WindowId::Form11, "Form11"},     {WindowId::Form12, "Form12"},
        {WindowId::Form13, "Form13"}, {WindowId::Form15, "Form15"},     {WindowId::Form16, "Form16"}};
    // Equal lengths are required first because the loop indexes both lists by the same position.
    ASSERT_EQ(std::size(expected), quiz::AllWindows.size());
    for (std::size_t i = 0; i < quiz::AllWindows.size(); ++i) {
        EXPECT_EQ(quiz::AllWindows[i], expected[i].first) << "position " << i;
        EXPECT_EQ(quiz::NameOf(expected[i].first), expected[i].second);
    }
}

TEST(QuizContent, QuestionsOpenWithTheirNumberAndAnswersWithTheirLead) {
    for (const quiz::QuizItem& item : quiz::Items()) {
        // The full stop and blank are part of the match: with the digit alone, a text opening "12.
        // " would pass for item 1.
        EXPECT_TRUE(item.question.starts_with(std::to_string(item.number) + ". ")) << item.question;
        EXPECT_TRUE(item.answerLine.starts_with("Ответ: ")) << item.answerLine;
    }
}

TEST(QuizContent, TheBlanksCalledOutSitWhereTheyBelong) {
    enum class Where { Begins, Ends, Contains };
    struct Case {
        int number;
        Field field;
        Where where;
        std::string_view fragment;
    };
    // The fragments carry the blanks under test, so a space inside these quotes is data. Item 5's
    // sheet question, for example, must open with two blanks before its number and have two more
    // after the full stop.
    const Case cases[] = {
        {2, Field::Option3, Where::Begins, " Анания"},        {3, Field::Option2, Where::Contains, "прокляли  свой"},
        {2, Field::Question, Where::Ends, "одежды? "},        {2, Field::SheetQuestion, Where::Ends, "одежды? "},
        {4, Field::SheetQuestion, Where::Begins, "4.  Кому"}, {5, Field::SheetQuestion, Where::Begins, "  5.  Кто"},
        {11, Field::SheetQuestion, Where::Ends, "нужна? "},   {12, Field::SheetQuestion, Where::Begins, "12.   Какие"},
        {3, Field::AnswerLine, Where::Ends, "20:14. "},       {8, Field::AnswerLine, Where::Ends, "1:22 "},
        {10, Field::AnswerLine, Where::Ends, "28:14 "},
    };
    for (const Case& c : cases) {
        const std::string_view text = TextOf(quiz::ItemOf(c.number), c.field);
        const bool found = c.where == Where::Begins ? text.starts_with(c.fragment)
                           : c.where == Where::Ends ? text.ends_with(c.fragment)
                                                    : text.find(c.fragment) != std::string_view::npos;
        EXPECT_TRUE(found) << "item " << c.number << ": \"" << text << "\" lacks \"" << c.fragment << "\"";
    }
}

TEST(QuizContent, NoOtherTextHasBlanksAtItsEdgesOrDoubled) {
    using Spot = std::pair<int, Field>;
    // Every text with a blank at either end, and below every text with two in a row. Item 5's
    // sheet question stands in both sets because its leading blanks are also a pair.
    const std::set<Spot> edged = {{2, Field::Question},    {2, Field::Option3},       {2, Field::SheetQuestion},
                                  {3, Field::AnswerLine},  {5, Field::SheetQuestion}, {8, Field::AnswerLine},
                                  {10, Field::AnswerLine}, {11, Field::SheetQuestion}};
    const std::set<Spot> doubled = {{3, Field::Option2},        {4, Field::SheetQuestion}, {5, Field::SheetQuestion},
                                    {6, Field::SheetQuestion},  {7, Field::SheetQuestion}, {8, Field::SheetQuestion},
                                    {11, Field::SheetQuestion}, {12, Field::SheetQuestion}};
    std::set<Spot> foundEdged, foundDoubled;
    for (const quiz::QuizItem& item : quiz::Items()) {
        for (Field field : kFields) {
            const std::string_view text = TextOf(item, field);
            // Must come before front() and back(), which are undefined on an empty view.
            ASSERT_FALSE(text.empty());
            if (text.front() == ' ' || text.back() == ' ') foundEdged.insert({item.number, field});
            if (text.find("  ") != std::string_view::npos) foundDoubled.insert({item.number, field});
        }
    }
    // Whole sets are compared, so a listed blank that has vanished fails just as a new one does.
    EXPECT_EQ(foundEdged, edged);
    EXPECT_EQ(foundDoubled, doubled);
}

TEST(QuizContent, TheSheetAsksTheSameWordsDifferingInBlanksOnlyWhereItShould) {
    // Item 2 is absent although its sheet question ends in a blank, since its question ends in the
    // same one.
    const std::set<int> differInBlanks = {4, 5, 6, 7, 8, 11, 12};
    for (const quiz::QuizItem& item : quiz::Items()) {
        if (differInBlanks.contains(item.number)) {
            // Both checks are needed: the first proves that the texts differ, the second that
            // nothing but blanks makes the difference.
            EXPECT_NE(item.sheetQuestion, item.question) << "item " << item.number;
            EXPECT_EQ(WithoutBlanks(item.sheetQuestion), WithoutBlanks(item.question)) << "item " << item.number;
        } else {
            EXPECT_EQ(item.sheetQuestion, item.question) << "item " << item.number;
        }
    }
}

TEST(QuizContent, ItemNumbersOutsideOneToTwelveAreRefused) {
    // 0 and 13 are the nearest numbers on either side of the valid range, and -1 adds a negative
    // one.
    for (int number : {0, 13, -1}) {
        EXPECT_THROW(quiz::ItemOf(number), std::out_of_range) << number;
    }
}

}  // namespace
