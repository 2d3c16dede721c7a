// TForm1: the template of the question windows, its controls in the order of its design, and its handlers.
#include "Unit1.h"
#include "Application.h"

#include "SharedTexts.h"
#include "SpokenTexts.h"
#include "Unit14.h"
#include "Unit2.h"
#include "WindowSet.h"

#include "Dialogs.h"

using namespace toolkit;

// Builds the window that each question is asked in and runs its buttons. The constructor takes
// texts and sizes from the window's row and its quiz item; FormActivate then refreshes the score,
// and BitBtn3Click passes the checked option to QuizFlow::Advance and moves to the window it
// names. Derived windows reuse all this and can override the handlers, since the callbacks call
// virtual methods.
toolkit::FormRef<TForm1> Form1;

namespace {

// The paragraph beside every question: who asks the questions and why.
constexpr std::string_view kAboutTheQuestions =
    "Эти вопросы составил богослов и проповедник, который много лет учил людей читать Священное "
    "Писание внимательно. Он любил спрашивать слушателей о неожиданном: вопрос будит любопытство, "
    "заставляет открыть Библию и искать ответ самому. Иной вопрос кажется простым, но ответ спрятан "
    "в тексте. Попробуйте ответить и вы!";

// Null for a window that asks no item, such as the result window; callers test for that before
// using the item.
const quiz::QuizItem* ItemOf(const windows::WindowRow& row) { return quiz::ItemAskedBy(row.window); }

// The option index counts from 0 and is not range-checked. A window without an item gets an empty
// caption, so the template can still build its radio buttons.
std::string OptionOf(const windows::WindowRow& row, int option) {
    const quiz::QuizItem* item = ItemOf(row);
    return item != nullptr ? std::string(item->options[static_cast<std::size_t>(option)]) : std::string();
}

}  // namespace

// The Form base is built before row_, so its settings are worked out from the window id alone.
// row_ is a reference, and the table row behind it must outlive the window.
TForm1::TForm1(quiz::WindowId window)
    : Form({.name = std::string(quiz::NameOf(window)),
            .caption = shell::TitleLine(window),
            .size = {650, 500},
            .border = BorderStyle::ToolWindow,
            .placement = Placement::DesktopCenter,
            .colour = clGradientInactiveCaption}),
      row_(windows::RowOf(window)) {
    const windows::WindowRow& row = row_;
    // The question stands in StaticText1, sized to its line or in its box, unless a second static text holds it.
    const bool asksHere = row.questionIn == windows::QuestionText::StaticText1;
    // An empty box in the row means the text sets the size. When the question stands elsewhere,
    // StaticText1 stays empty and is sized to its text as well.
    const TextOptions questionSizing =
        asksHere && !row.questionBox.IsEmpty() ? StaticText::Box : StaticText::SizedToText;
    // clang-format off
    Panel1       = new Panel(this, "Panel1", {24, 0, 209, 505}, clGradientActiveCaption);
    Image1       = new Image(Panel1, "Image1", {16, 8, 177, 153}, "hands.ppm", spoken::PhotographName, "Сложенные руки на открытой Библии");
    Label1       = new Label(Panel1, "Label1", {16, 184, 190, 42}, "Тавирон.    Выпуск 3.     ", TimesNewRoman(19, clWhite), Centred | WordWrap);
    Label3       = new Label(Panel1, "Label3", {48, 248, 92, 16}, "12 вопросов", MSSansSerifBold(13, clWhite));
    Label2       = new Label(Panel1, "Label2", {16, 280, 175, 156}, kAboutTheQuestions, MSSansSerif(11, clNavy), WordWrap);
    BitBtn1      = new BitBtn(Panel1, "BitBtn1", {128, 456, 75, 25}, "Выход", MSSansSerifBold(13, clRed));
    BitBtn2      = new BitBtn(Panel1, "BitBtn2", {8, 456, 105, 25}, "О программе", MSSansSerifBold(13, clNavy));
    Panel2       = new Panel(this, "Panel2", {{240, 16}, row.questionPanel}, clSkyBlue);
    // Question() reads row_, which is already bound when the constructor body runs.
    StaticText1  = new StaticText(Panel2, "StaticText1", row.questionBox, asksHere ? Question() : std::string(), TimesNewRomanBold(16, clNavy), questionSizing);
    // Starts empty; FormActivate writes the score into it.
    Label7       = new Label(this, "Label7", {384, 120, 137, 19}, "", TimesNewRomanBold(16, clNavy), Fixed);
    RadioButton1 = new RadioButton(this, "RadioButton1", {248, 184, 377, 17}, OptionOf(row, 0), TimesNewRomanBold(16, clNavy));
    RadioButton2 = new RadioButton(this, "RadioButton2", {248, 280, 385, 17}, OptionOf(row, 1), TimesNewRomanBold(16, clNavy));
    RadioButton3 = new RadioButton(this, "RadioButton3", {248, 376, 393, 17}, OptionOf(row, 2), TimesNewRomanBold(16, clNavy));
    BitBtn3      = new BitBtn(this, "BitBtn3", {536, 456, 89, 25}, "Дальше", MSSansSerifBold(13, clNavy));
    // clang-format on

    Panel1->SetAccessibleName(spoken::SidePanel);
    Panel2->SetAccessibleName(spoken::QuestionPanel);
    // The order of the members decides the spoken places below: index 0 of three is announced as
    // "1 из 3", index 2 as "3 из 3".
    Options = new AccessibleGroup(this, {RadioButton1, RadioButton2, RadioButton3}, StaticText1);
    const std::vector<Control*>& options = Options->Members();
    for (std::size_t i = 0; i < options.size(); ++i)
        options[i]->SetAccessibleDescription(
            spoken::OptionPlace(static_cast<int>(i) + 1, static_cast<int>(options.size())));

    OnActivate([this] { FormActivate(); });
    BitBtn1->OnClick([this] { BitBtn1Click(); }, OnFailure::Report);
    BitBtn2->OnClick([this] { BitBtn2Click(); }, OnFailure::Report);
    BitBtn3->OnClick([this] { BitBtn3Click(); }, OnFailure::Drop);
}

std::string TForm1::Question() const {
    const quiz::QuizItem* item = ItemOf(row_);
    return item != nullptr ? std::string(item->question) : std::string();
}

// Runs on each activation, so a score changed in another window is picked up here. The label and
// the spoken description share one string and can't disagree.
void TForm1::FormActivate() {
    const std::string score = quiz::QuizFlow::ScoreText(Score);
    Label7->SetText(score);
    if (const quiz::QuizItem* item = ItemOf(row_))
        SetAccessibleDescription(spoken::QuestionWindow(item->number, item->question, score));
}

// Advance decides and this handler carries out one of three outcomes: ask for a choice, do
// nothing, or go on to the successor.
void TForm1::BitBtn3Click() {
    const quiz::Outcome outcome = quiz::QuizFlow::Advance(Window(), RadioButton1->Checked(), RadioButton2->Checked(),
                                                          RadioButton3->Checked(), Score, Progress);
    // The window stays open with its options untouched, and the focus returns to the button so
    // that it can be pressed again after choosing.
    if (std::holds_alternative<quiz::ChoiceNeeded>(outcome)) {
        ShowInformation("Сделай выбор!");
        BitBtn3->Focus();
        return;
    }
    const auto* step = std::get_if<quiz::Step>(&outcome);
    if (step == nullptr) return;  // a stale press: the run has moved on, or has not come here yet
    // The successor is shown before this window leaves, so there is no moment with neither on
    // screen. The step also says whether this window is only hidden or closed.
    FormOf(step->successor)->Show();
    if (step->leave == quiz::LeaveAction::Hide) {
        Hide();
    } else {
        Close();
    }
}

void TForm1::BitBtn2Click() { AboutBox->Show(); }

// Closes the first window as well as the one whose button was pressed.
void TForm1::BitBtn1Click() {
    Form1->Close();
    Close();
}
