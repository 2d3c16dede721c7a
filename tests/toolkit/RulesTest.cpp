// The design's rules as the backends share them, without any platform: keys, tab stops, the wrap, contrast,
// which placement rule a form is shown by, what a screen reader is told of texts, the input gate and the
// scroll bars, the text boxes.
#include "rules/Colours.h"
#include "rules/InputGate.h"
#include "rules/Keyboard.h"
#include "rules/Placement.h"
#include "rules/ScrollBars.h"
#include "rules/Spoken.h"
#include "rules/TextWrap.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using namespace toolkit;
using namespace toolkit::rules;

TEST(KeyRules, EachKeyOfTheFormsDoesWhatTheDesignSays) {
    struct Case {
        Key key;
        bool shift, otherModifiers;
        KeyRule rule;
    };
    const Case cases[] = {
        {Key::Tab, false, false, KeyRule::NextTabStop},
        {Key::Tab, true, false, KeyRule::PreviousTabStop},
        {Key::Backtab, true, false, KeyRule::PreviousTabStop},
        {Key::Right, false, false, KeyRule::NextSibling},
        {Key::Down, false, false, KeyRule::NextSibling},
        {Key::Left, false, false, KeyRule::PreviousSibling},
        {Key::Up, true, false, KeyRule::PreviousSibling},
        {Key::Enter, false, false, KeyRule::Press},
        {Key::Escape, false, false, KeyRule::Nothing},
        {Key::Other, false, false, KeyRule::Platform},
        // With Ctrl, Alt or the like the platform keeps the key, whatever it is.
        {Key::Tab, false, true, KeyRule::Platform},
        {Key::Enter, false, true, KeyRule::Platform},
        {Key::Escape, true, true, KeyRule::Platform},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RuleFor(c.key, c.shift, c.otherModifiers), c.rule)
            << static_cast<int>(c.key) << " shift " << c.shift << " others " << c.otherModifiers;
}

TEST(KeyRules, PushButtonsAndTheCheckedOptionAreTheTabStops) {
    EXPECT_TRUE(IsTabStop(ControlKind::PushButton, false));
    EXPECT_TRUE(IsTabStop(ControlKind::RadioButton, true));
    EXPECT_FALSE(IsTabStop(ControlKind::RadioButton, false));
    EXPECT_FALSE(IsTabStop(ControlKind::Other, true));
}

TEST(KeyRules, TheCycleWrapsRoundBothWaysAndSkipsWhatItDoesNotTake) {
    const std::vector<bool> usable = {true, false, true, true, false};
    const auto takes = [&usable](std::size_t i) { return usable[i]; };
    struct Case {
        std::size_t at;
        bool forward;
        std::optional<std::size_t> next;
    };
    const Case cases[] = {{0, true, 2},  {2, true, 3},  {3, true, 0},  {4, true, 0},
                          {0, false, 3}, {2, false, 0}, {3, false, 2}, {1, false, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(NextInCycle(usable.size(), c.at, c.forward, takes), c.next) << c.at << (c.forward ? " on" : " back");
    // The only usable control is found again from itself; none at all gives none.
    EXPECT_EQ(NextInCycle(3, 1, true, [](std::size_t i) { return i == 1; }), std::optional<std::size_t>(1));
    EXPECT_EQ(NextInCycle(3, 1, false, [](std::size_t) { return false; }), std::nullopt);
    EXPECT_EQ(NextInCycle(0, 0, true, takes), std::nullopt);
}

TEST(TextWrapRule, EveryBlankStaysInSomeLineAndLongWordsStandAlone) {
    // One pixel per byte: the widths are the pieces' lengths.
    const MeasureText bytes = [](std::string_view piece) { return static_cast<int>(piece.size()); };
    struct Case {
        std::string text;
        int width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"one two three", 8, {"one two ", "three"}},
        {"  lead and trail  ", 6, {"  ", "lead ", "and ", "trail  "}},
        {"a  b", 4, {"a  b"}},
        {"unbreakable word", 4, {"unbreakable ", "word"}},
        {"", 10, {""}},
        {"Тавирон.    Выпуск", 14, {"Тавирон.    ", "Выпуск"}},  // UTF-8 bytes: 19 and 12
    };
    for (const Case& c : cases) {
        const std::vector<std::string> lines = WrapText(c.text, bytes, c.width);
        EXPECT_EQ(lines, c.lines) << '"' << c.text << "\" in " << c.width;
        std::string joined;
        for (const std::string& line : lines) joined += line;
        EXPECT_EQ(joined, c.text);
    }
}

TEST(TextBoxRule, EachSizingTakesItsBoxFromTheDefinedCorner) {
    // Two pixels per byte and lines of ten, so that widths, heights and the 4-pixel padding tell apart.
    const TextMetrics metrics{[](std::string_view piece) { return 2 * static_cast<int>(piece.size()); }, 10};
    const Rect defined{7, 9, 16, 15};
    struct Case {
        std::string text;
        TextSizing sizing;
        bool wrap;
        std::vector<std::string> lines;
        Rect bounds;
    };
    const Case cases[] = {
        // A static text: its one line plus 4 pixels, never wrapped, however narrow its definition.
        {"abc", TextSizing::Line, false, {"abc"}, {7, 9, 10, 14}},
        {"one two three", TextSizing::Line, true, {"one two three"}, {7, 9, 30, 14}},
        {"", TextSizing::Line, false, {""}, {7, 9, 4, 4}},  // no line to show: the padding alone
        // A label: as wide as its widest line, as high as its lines.
        {"one two three", TextSizing::Lines, true, {"one two ", "three"}, {7, 9, 16, 20}},
        {"one two three", TextSizing::Lines, false, {"one two three"}, {7, 9, 26, 10}},
        {"ab", TextSizing::Lines, true, {"ab"}, {7, 9, 4, 10}},
        {"", TextSizing::Lines, true, {""}, {7, 9, 0, 10}},
        // A fixed box keeps its definition; the lines below its bottom are kept, for the painting to cut off.
        {"one two three", TextSizing::Box, true, {"one two ", "three"}, defined},
        {"one two three", TextSizing::Box, false, {"one two three"}, defined},
        {"", TextSizing::Box, true, {""}, defined},
    };
    for (const Case& c : cases) {
        const TextLayout layout = LayOutText(c.text, defined, c.sizing, c.wrap, metrics);
        const std::string what =
            '"' + c.text + "\" sizing " + std::to_string(static_cast<int>(c.sizing)) + (c.wrap ? " wrapped" : "");
        EXPECT_EQ(layout.lines, c.lines) << what;
        EXPECT_EQ(layout.bounds, c.bounds) << what;
    }
}

TEST(ColourRules, TheLightSchemeAndTheContrastThatCallsForIt) {
    EXPECT_DOUBLE_EQ(Contrast({0, 0, 0}, {255, 255, 255}), 21.0);
    EXPECT_DOUBLE_EQ(Contrast({0, 0, 128}, {0, 0, 128}), 1.0);
    EXPECT_DOUBLE_EQ(Contrast({255, 0, 0}, {0, 0, 0}), Contrast({0, 0, 0}, {255, 0, 0}));
    // Navy stays readable on the light scheme's caption colours; a fixed colour is itself in it.
    for (const Colour& behind : {clGradientActiveCaption, clGradientInactiveCaption, clScrollBar})
        EXPECT_GE(Contrast(clNavy.Fixed(), ClassicColour(behind)), kReadableContrast);
    EXPECT_EQ(ClassicColour(clSkyBlue), clSkyBlue.Fixed());
    EXPECT_EQ(ClassicColour(clWindowText), (Rgb{0, 0, 0}));
}

TEST(PlacementRules, AFormGoesByItsOwnRuleAndAboutFollowsItsOpener) {
    // The primary on the right, a smaller one on the left; About's 400 by 300 frame.
    const std::vector<Rect> screens{{1920, 0, 1920, 1080}, {0, 0, 1280, 1024}};
    const Size outer{400, 300};
    struct Case {
        Placement placement;
        std::optional<Rect> opener;
        Point expected;
    };
    const Case cases[] = {
        {Placement::DesktopCenter, std::nullopt, CentreOnDesktop(screens, outer)},
        {Placement::DesktopCenter, Rect{100, 100, 652, 521}, CentreOnDesktop(screens, outer)},  // no opener's say
        {Placement::ScreenCenter, std::nullopt, {2680, 390}},               // no current form: the primary
        {Placement::ScreenCenter, Rect{100, 100, 652, 521}, {440, 362}},    // opened from the left screen
        {Placement::ScreenCenter, Rect{1500, 100, 652, 521}, {2680, 390}},  // mostly on the primary
        {Placement::ScreenCenter, Rect{9000, 9000, 10, 10}, {2680, 390}},   // an opener on no screen
    };
    for (const Case& c : cases) {
        const Point at = PlaceForm(c.placement, screens, outer, c.opener);
        EXPECT_EQ(at.x, c.expected.x);
        EXPECT_EQ(at.y, c.expected.y);
    }
    const Point none = PlaceForm(Placement::ScreenCenter, {}, outer, Rect{0, 0, 10, 10});  // no screens at all
    EXPECT_EQ(none.x, 0);
    EXPECT_EQ(none.y, 0);
}

TEST(SpokenRules, BlankOnlyKnowsEveryKindOfBlank) {
    struct Case {
        const char* text;
        bool blank;
    };
    const Case cases[] = {
        {"", true},
        {" ", true},
        {"         ", true},
        {" \t\r\n\v\f", true},
        {"\u00A0\u2002\u2009\u202F\u3000", true},  // no-break, en, thin, narrow no-break, ideographic
        {" \u00A0 \u2028\u2029", true},            // mixed with line and paragraph separators
        {" . ", false},
        {"\u00A0Иона\u00A0", false},
        {"\u200B", false},  // a zero-width space is no White_Space
        {"\xC2", false},    // a sequence cut short stands for itself
        {"\xE2\x80", false},
    };
    for (const Case& c : cases) EXPECT_EQ(BlankOnly(c.text), c.blank) << '[' << c.text << ']';
    EXPECT_FALSE(BlankOnly(std::string_view("\0", 1)));  // a control character that is not a blank
}

TEST(SpokenRules, OneLineRunsBlanksTogetherAndKeepsTheText) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"   ", ""},
        {"Иона", "Иона"},
        {"  Кто\u00A0 упрекал\n\nГоспода?\t", "Кто упрекал Господа?"},
        {"a\u2028b", "a b"},
        {"Программа бесплатна и даётся \"как есть\"", "Программа бесплатна и даётся \"как есть\""},
    };
    for (const auto& [text, line] : cases) EXPECT_EQ(OneLine(text), line) << '[' << text << ']';
}

TEST(SpokenRules, TextsAreToldAsSentencesAndInTurnWithoutTheBlankOnes) {
    const std::pair<const char*, const char*> sentences[] = {
        {"", ""},
        {" \u00A0 ", " \u00A0 "},  // a text of blanks says nothing, and is left as it is
        {"автор сайта", "автор сайта."},
        {"Тавирон. Мирелан. ", "Тавирон. Мирелан. "},  // whole: every blank kept
        {"Поздравляем!", "Поздравляем!"},
        {"Кто упрекал?", "Кто упрекал?"},
        {"Ответ:", "Ответ:"},
        {"так…", "так…"},
        {"Ответ: Иона 4:1-2", "Ответ: Иона 4:1-2."},
        {"две\nстроки  ", "две\nстроки.  "},
        {"\u00A0Иона\u00A0", "\u00A0Иона.\u00A0"},
    };
    for (const auto& [text, sentence] : sentences) EXPECT_EQ(AsSentence(text), sentence) << '[' << text << ']';

    struct Case {
        std::vector<std::string> texts;
        std::string said;
    };
    const Case cases[] = {
        {{}, ""},
        {{" ", "\u00A0", "         "}, ""},
        {{"один"}, "один."},
        {{"автор сайта", "Программа бесплатна."}, "автор сайта. Программа бесплатна."},
        {{"Тавирон. Мирелан. ", " ", "Программа", "         ", "даётся"}, "Тавирон. Мирелан. Программа. даётся."},
        {{"Поздравляем!", "Вопрос?", "Итог:"}, "Поздравляем! Вопрос? Итог:"},
    };
    for (const Case& c : cases) EXPECT_EQ(TextsInTurn(c.texts), c.said);
}

TEST(SpokenRules, ItemsAreReadOneAtATimeAndLeftAtEitherEnd) {
    struct Case {
        std::size_t count;
        std::optional<std::size_t> at;
        bool forward;
        std::optional<std::size_t> next;
    };
    const std::optional<std::size_t> none;
    const Case cases[] = {
        {12, none, true, 0},   {12, none, false, 11}, {12, 0, true, 1},    {12, 5, false, 4},
        {12, 11, true, none},  {12, 0, false, none},  {1, none, false, 0}, {1, 0, true, none},
        {0, none, true, none}, {12, 12, true, 0},     {12, 40, false, 11},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NextItem(c.count, c.at, c.forward), c.next)
            << c.count << " items, at " << (c.at ? static_cast<long>(*c.at) : -1) << (c.forward ? " forward" : " back");
}

namespace {

// Two forms at the same place, one after the other: a button of the first opens the second.
const int kFirst = 1, kSecond = 2;
Input Mouse(InputKind kind, const int* form, Point at, std::int64_t ms, bool onScreen = true) {
    return {kind, form, onScreen, at, ms, 500, 2};
}

}  // namespace

TEST(InputGateRules, ADoubleClickThatOpensAFormActsAsOneClick) {
    struct Step {
        InputKind kind;
        const int* form;
        Point at;
        std::int64_t ms;
        bool taken;
    };
    using enum InputKind;
    struct Case {
        const char* what;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"the second half on the form the first opened",
         {{Press, &kFirst, {100, 100}, 1000, true},
          {Release, &kFirst, {100, 100}, 1010, true},
          {Press, &kSecond, {101, 99}, 1100, false},
          {Release, &kSecond, {101, 99}, 1110, false},
          {Press, &kSecond, {101, 99}, 1400, true}}},  // a third click is the user's own
        {"the double-click event after the dropped press goes with it",
         {{Press, &kFirst, {10, 10}, 0, true},
          {Release, &kFirst, {10, 10}, 5, true},
          {Press, &kSecond, {10, 10}, 50, false},
          {Press, &kSecond, {10, 10}, 50, false},
          {Release, &kSecond, {10, 10}, 60, false}}},
        {"a dropped press whose release never came keeps no later click from its form",
         {{Press, &kFirst, {10, 10}, 0, true},
          {Press, &kSecond, {10, 10}, 50, false},
          {Press, &kSecond, {10, 10}, 300, true},
          {Release, &kSecond, {10, 10}, 310, true}}},
        {"a double click within one form is the platform's",
         {{Press, &kFirst, {10, 10}, 0, true},
          {Release, &kFirst, {10, 10}, 5, true},
          {Press, &kFirst, {10, 10}, 50, true},
          {Release, &kFirst, {10, 10}, 60, true}}},
        {"later than the double-click interval",
         {{Press, &kFirst, {10, 10}, 0, true}, {Press, &kSecond, {10, 10}, 501, true}}},
        {"farther than the double-click distance",
         {{Press, &kFirst, {10, 10}, 0, true},
          {Press, &kSecond, {13, 10}, 100, true},
          {Press, &kFirst, {13, 7}, 200, true}}},
        {"keys and moves are never the second half",
         {{Press, &kFirst, {10, 10}, 0, true}, {Other, &kSecond, {10, 10}, 10, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InputGate gate;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const Step& s = c.steps[i];
            EXPECT_EQ(gate.FormTakesInput(Mouse(s.kind, s.form, s.at, s.ms), false), s.taken) << "step " << i;
        }
    }
}

TEST(InputGateRules, NoFormTakesInputOffScreenOrUnderAModalBox) {
    for (const InputKind kind : {InputKind::Press, InputKind::Release, InputKind::Other}) {
        InputGate gate;
        EXPECT_FALSE(gate.FormTakesInput(Mouse(kind, &kFirst, {}, 0, false), false)) << "off screen";
        EXPECT_FALSE(gate.FormTakesInput(Mouse(kind, &kFirst, {}, 0, true), true)) << "under a modal box";
        EXPECT_TRUE(gate.FormTakesInput(Mouse(kind, &kFirst, {}, 0, true), false));
    }
}

TEST(ScrollBarRules, ABarOnlyWhereTheContentsDoNotFitBesideTheOther) {
    const Size bar{16, 16};
    struct Case {
        Size area, extent;
        bool horizontal, vertical;
        Size page;
    };
    const Case cases[] = {
        {{861, 759}, {849, 745}, false, false, {861, 759}},  // the sheet at its size: a view with bars would have room
        {{849, 745}, {849, 745}, false, false, {849, 745}},  // exactly
        {{848, 800}, {849, 745}, true, false, {848, 784}},   // too narrow; the horizontal bar still leaves room
        {{848, 760}, {849, 745}, true, true, {832, 744}},    // the horizontal bar takes the room the height had
        {{900, 700}, {849, 745}, false, true, {884, 700}},   // too low; the vertical bar leaves room for the width
        {{860, 700}, {849, 745}, true, true, {844, 684}},    // the vertical bar takes the room the width had
    };
    for (const Case& c : cases) {
        const ScrollView view = ViewFor(c.area, c.extent, bar);
        EXPECT_EQ(view.horizontal, c.horizontal) << c.area.width << " x " << c.area.height;
        EXPECT_EQ(view.vertical, c.vertical) << c.area.width << " x " << c.area.height;
        EXPECT_EQ(view.page, c.page) << c.area.width << " x " << c.area.height;
    }
}
