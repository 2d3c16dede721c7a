// Content fits its layout, measured with the backend's own fonts: no text of any window is cut, and every
// line of the answers sheet names its item's right option.
#include "BehaviourTest.h"

#include "AnswerKey.h"

#include <algorithm>
#include <string_view>

namespace behaviour {
namespace {

// The texts of a window that do not fit the room their controls leave them, as "Form/Control: why".
void CollectCut(const toolkit::Component* component, std::vector<std::string>* cut) {
    const auto* control = dynamic_cast<const toolkit::Control*>(component);
    const auto report = [&](const std::string& why) { cut->push_back(PathOf(control) + ": " + why); };
    std::vector<std::string> lines;
    bool centred = false;  // a caption, centred down its control; a text starts at its top
    if (const auto* text = dynamic_cast<const toolkit::TextControl*>(component)) {
        lines = text->Lines();
    } else if (dynamic_cast<const toolkit::RadioButton*>(component) != nullptr ||
               dynamic_cast<const toolkit::BitBtn*>(component) != nullptr) {
        lines = {ShownText(control)};  // one line, never wrapped
        centred = true;
    }
    const toolkit::Size room = lines.empty() ? toolkit::Size() : TextRoom(control);
    for (const std::string& line : lines) {
        const int width = TextWidth(control, line);
        if (width > room.width)
            report("\"" + line + "\" is " + std::to_string(width) + " px wide in " + std::to_string(room.width));
    }
    // Down to the ink of the last line that has any: blank lines and a line's empty descent cut nothing.
    std::size_t inked = lines.size();
    while (inked > 0 && lines[inked - 1].find_first_not_of(' ') == std::string::npos) --inked;
    if (inked > 0) {
        const Ink ink = InkOf(control, lines[inked - 1]);
        const int below = static_cast<int>(inked - 1) * LineHeight(control);
        const int height = centred ? ink.bottom - ink.top : below + ink.bottom;
        if (height > room.height)
            report(std::to_string(inked) + " lines take " + std::to_string(height) + " px down in " +
                   std::to_string(room.height));
    }
    for (const toolkit::Component* owned : component->Owned()) CollectCut(owned, cut);
}

std::vector<std::string> CutTexts(const toolkit::Form* form) {
    std::vector<std::string> cut;
    CollectCut(form, &cut);
    return cut;
}

TEST_F(BehaviourTest, EveryTextOfEveryWindowFitsItsControl) {
    for (const toolkit::Form* form : toolkit::Application::Instance().Forms()) {
        for (const std::string& cut : CutTexts(form)) ADD_FAILURE() << cut;
    }
    // The result window's tiers are laid out while it is shown: each of them once.
    for (const int score : {12, 9, 0}) {
        Score = score;
        Form15->Show();
        Settle();
        for (const std::string& cut : CutTexts(Form15)) ADD_FAILURE() << "score " << score << ": " << cut;
        Form15->Hide();
    }
}

// The check above is no formality: item 5's answer with a longer option no longer fits its line on the sheet.
TEST_F(BehaviourTest, ALongerAnswerOnTheSheetIsSeenCut) {
    toolkit::Label* answer = Form16->Answers[4];
    ASSERT_TRUE(CutTexts(Form16).empty());
    answer->SetText(std::string(quiz::Items()[4].answerLine) + " Иаир Галаадитянин, судья Израиля");
    const std::vector<std::string> cut = CutTexts(Form16);
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_TRUE(cut.front().starts_with(PathOf(answer) + ": ")) << cut.front();
}

// Texts broken into lines keep every blank of the text in some line.
TEST_F(BehaviourTest, WrappedTextsKeepEveryBlank) {
    for (const toolkit::TextControl* text :
         std::initializer_list<const toolkit::TextControl*>{Form1->Label1, Form1->Label2, AboutBox->StaticText1}) {
        std::string joined;
        for (const std::string& line : text->Lines()) joined += line;
        EXPECT_EQ(joined, ShownText(text)) << text->Name();
    }
    EXPECT_EQ(Form1->Label1->Lines().size(), 2u) << "\"Тавирон.    Выпуск 3.     \" in its 190-pixel box";
    EXPECT_EQ(AboutBox->StaticText1->Lines().size(), 2u) << "the terms in their 233-pixel box";
}

// A text changed is laid out again by its kind's rule, in the platform's measure, and shows where and as the
// layout says: a static text round its one line, a label round its lines, a fixed box in its defined place.
TEST_F(BehaviourTest, AChangedTextIsLaidOutAgainAndShownWhereItsLayoutPutsIt) {
    const std::string text = "Кто из них   ответил первым?  ";
    toolkit::StaticText* question = Form1->StaticText1;
    question->SetSizing(toolkit::StaticText::SizedToText);
    question->SetText(text);
    toolkit::Label* count = Form1->Label3;
    count->SetText(text);
    toolkit::Label* title = Form1->Label1;  // wrapped at its defined width
    title->SetText(text + text);
    toolkit::Label* answer = Form16->Answers[0];  // a fixed box
    answer->SetText(text + text + text);
    Settle();
    EXPECT_EQ(question->Lines(), std::vector<std::string>{text});
    EXPECT_EQ(question->Bounds(),
              toolkit::Rect(question->Defined().TopLeft(), {TextWidth(question, text) + 4, LineHeight(question) + 4}));
    EXPECT_EQ(count->Lines(), std::vector<std::string>{text});
    EXPECT_EQ(count->Bounds(), toolkit::Rect(count->Defined().TopLeft(), {TextWidth(count, text), LineHeight(count)}));
    ASSERT_GT(title->Lines().size(), 1u);
    std::string joined;
    int widest = 0;
    for (const std::string& line : title->Lines()) {
        joined += line;
        widest = std::max(widest, TextWidth(title, line));
    }
    EXPECT_EQ(joined, text + text);
    EXPECT_LE(widest, title->Defined().width);
    const int lines = static_cast<int>(title->Lines().size());
    EXPECT_EQ(title->Bounds(), toolkit::Rect(title->Defined().TopLeft(), {widest, lines * LineHeight(title)}));
    EXPECT_EQ(answer->Bounds(), answer->Defined());
    for (const toolkit::TextControl* changed :
         std::initializer_list<const toolkit::TextControl*>{question, count, title, answer}) {
        EXPECT_EQ(PlaceOf(changed), changed->Bounds()) << changed->Name();
        EXPECT_EQ(ShownText(changed), changed->Text()) << changed->Name();
    }
}

// The sizes of the self-sizing texts against the design's, which were made with other fonts.
TEST_F(BehaviourTest, SelfSizingTextsComeCloseToTheDesignSizes) {
    constexpr int tolerance = 6;  // pixels, either way; the fonts are metric stand-ins
    const struct {
        const toolkit::Control* control;
        toolkit::Size design;
        bool widthToo;
    } cases[] = {
        {Form1->StaticText1, {317, 23}, true},
        {Form1->Label3, {92, 16}, true},
        {Form1->Label1, {190, 42}, false},  // a fixed width, two lines high
        {Form15->Label5, {142, 31}, true},
    };
    for (const auto& c : cases) {
        const toolkit::Rect place = PlaceOf(c.control);
        EXPECT_NEAR(place.height, c.design.height, tolerance) << c.control->Name();
        if (c.widthToo) {
            EXPECT_NEAR(place.width, c.design.width, tolerance) << c.control->Name();
        }
    }
    EXPECT_LE(PlaceOf(Form1->Label2).Bottom(), PlaceOf(Form1->BitBtn1).y) << "the paragraph stays above the buttons";
    EXPECT_LE(PlaceOf(Form1->Label2).width, 175);
}

// The words of a text, without their punctuation, each a run of letters and digits.
std::vector<std::string> WordsOf(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    for (const char c : std::string(text) + " ") {
        if (c == ' ' || c == '.' || c == ',' || c == ';' || c == ':') {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    return words;
}

// Whether a line names an option: every word of three letters or more is there, a word of five or more
// letters in any ending (its last letter dropped: "Иезекиилю" is named by "Иезекииль").
bool Names(std::string_view line, std::string_view option) {
    for (const std::string& word : WordsOf(option)) {
        std::size_t letters = 0;
        std::vector<std::size_t> starts;  // of each letter in the UTF-8 bytes
        for (std::size_t i = 0; i < word.size(); ++i)
            if ((static_cast<unsigned char>(word[i]) & 0xC0) != 0x80) starts.push_back(i), ++letters;
        if (letters < 3) continue;
        const std::string stem = letters >= 5 ? word.substr(0, starts.back()) : word;
        if (line.find(stem) == std::string_view::npos) return false;
    }
    return true;
}

TEST_F(BehaviourTest, EveryLineOfTheSheetNamesItsItemsRightOption) {
    for (std::size_t i = 0; i < quiz::Items().size(); ++i) {
        const quiz::QuizItem& item = quiz::Items()[i];
        const std::string line = ShownText(Form16->Answers[i]);
        for (int option = 1; option <= 3; ++option) {
            const std::string_view text = item.options[static_cast<std::size_t>(option - 1)];
            EXPECT_EQ(Names(line, text), option == kAnswerKey[i])
                << "item " << i + 1 << ": \"" << line << "\" and option " << option << ", \"" << text << "\"";
        }
    }
}

}  // namespace
}  // namespace behaviour
