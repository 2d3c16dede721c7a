// TForm16: the answers sheet; its controls in the order of its design, and its button.
#include "Unit16.h"
#include "Application.h"

#include "Accessibility.h"
#include "QuizEngine.h"
#include "SharedTexts.h"
#include "SpokenTexts.h"

using namespace toolkit;

// Lays out the answers sheet: a heading, a panel with twelve question and answer pairs, and a
// closing button. The constructor walks kLines and quiz::Items() side by side, making two controls
// per item, then ties each pair together for assistive technology. After that the window only
// waits for its button.
toolkit::FormRef<TForm16> Form16;

namespace {

// One line pair per item: the question's box and the answer's box within Panel1.
struct SheetLine {
    Rect question;
    Rect answer;
    // Lines that give no options of their own get a fixed box; the second line adds wrapping, as
    // its answer box is 33 high.
    TextOptions answerOptions = Fixed;
};

// clang-format off
constexpr std::array<SheetLine, 12> kLines{{
    {{8, 16, 248, 19}, {24, 40, 553, 17}},
    {{8, 73, 817, 32}, {24, 104, 809, 33}, Fixed | WordWrap},
    {{8, 147, 817, 25}, {24, 176, 601, 17}},
    {{8, 204, 817, 21}, {24, 224, 377, 17}},
    {{0, 246, 761, 19}, {24, 272, 273, 17}},
    {{8, 297, 817, 25}, {24, 320, 385, 17}},
    {{8, 344, 817, 17}, {24, 368, 321, 17}},
    {{8, 393, 769, 23}, {24, 416, 409, 17}},
    {{8, 435, 785, 38}, {24, 472, 481, 17}},
    {{8, 500, 649, 21}, {24, 520, 633, 17}},
    {{8, 550, 825, 19}, {24, 576, 241, 17}},
    {{8, 600, 729, 25}, {24, 624, 673, 17}},
}};
// clang-format on

}  // namespace

// The scroll extent matches the far edges of the contents: Panel1 ends at 8 + 841 = 849 across,
// and BitBtn1 at 720 + 25 = 745 down. Moving either control means adjusting it.
TForm16::TForm16(quiz::WindowId window)
    : Form({.name = std::string(quiz::NameOf(window)),
            .caption = shell::TitleLine(window),
            .size = {870, 784},
            .outerSize = true,
            .border = BorderStyle::SizeToolWin,
            .placement = Placement::DesktopCenter,
            .owner = Owner::CurrentForm,
            .colour = clSkyBlue,
            .scrollExtent = {849, 745}}) {
    // clang-format off
    Label1  = new Label(Client(), "Label1", {272, 0, 305, 41}, "Правильные ответы", TimesNewRomanBold(32, clNavy), Fixed);
    Panel1  = new Panel(Client(), "Panel1", {8, 48, 841, 657}, clScrollBar);
    // clang-format on
    for (std::size_t i = 0; i < kLines.size(); ++i) {
        // Items are matched to boxes by index alone, so the boxes must keep the order of the
        // items, and there must be at least as many items as boxes.
        const quiz::QuizItem& item = quiz::Items()[i];
        const std::string question = "StaticText" + std::to_string(i + 1);
        // Answer names run one ahead because Label1 is the heading: i = 0 gives StaticText1 and
        // Label2, i = 11 gives StaticText12 and Label13.
        const std::string answer = "Label" + std::to_string(i + 2);
        const TextOptions questionSizing = i == 0 ? StaticText::SizedToText : StaticText::Box;
        Questions[i] = new StaticText(Panel1, question, kLines[i].question, item.sheetQuestion,
                                      TimesNewRomanBold(13, clNavy), questionSizing);
        Answers[i] = new Label(Panel1, answer, kLines[i].answer, item.answerLine, TimesNewRomanBold(15, clBlue),
                               kLines[i].answerOptions);
    }
    MarkHeading(Label1);
    Panel1->SetAccessibleName(spoken::SheetPanel);
    ReadItemByItem(Panel1);
    // Each group holds a question with its answer. It has no label, since the question is already
    // a member and is read as part of the group.
    for (std::size_t i = 0; i < kLines.size(); ++i) new AccessibleGroup(Panel1, {Questions[i], Answers[i]}, nullptr);
    BitBtn1 = new BitBtn(Client(), "BitBtn1", {400, 720, 73, 25}, "ОК", TimesNewRomanBold(16, clRed));
    SetTabOrder(BitBtn1, 0);

    BitBtn1->OnClick([this] { BitBtn1Click(); }, OnFailure::Report);
}

void TForm16::BitBtn1Click() { Close(); }
