// quiz_facts: prints, as bash assignments, what the shell tests look for on screen: the windows' captions,
// the site address and the score's wording from the program's own tables, and the tests' answer key; with "places",
// where the scripts click and look, read from the real windows.
#include "AnswerKey.h"
#include "Application.h"
#include "ProgramStart.h"
#include "QuizEngine.h"
#include "SharedTexts.h"
#include "SpokenTexts.h"
#include "Unit1.h"
#include "Unit15.h"
#include "Unit16.h"
#include "Unit2.h"

#include <iostream>
#include <string>
#include <string_view>

namespace {

std::string Quoted(std::string_view text) {
    std::string quoted = "'";
    for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Where a control stands within its window's client area.
toolkit::Rect InClient(const toolkit::Control* control) {
    toolkit::Rect place = control->Bounds();
    for (const toolkit::Control* parent = control->Parent(); parent != nullptr && parent->Parent() != nullptr;
         parent = parent->Parent()) {
        place.x += parent->Bounds().x;
        place.y += parent->Bounds().y;
    }
    return place;
}

// Where a user clicks a control, within its window's client area, as 'X Y': a button's middle, a radio
// button's round mark (as high as the control, at its left end), where the control is hit whatever its text.
struct At {
    const toolkit::Control* control;
};
std::ostream& operator<<(std::ostream& out, At at) {
    const toolkit::Rect place = InClient(at.control);
    const bool radio = dynamic_cast<const toolkit::RadioButton*>(at.control) != nullptr;
    const int x = radio ? place.x + place.height / 2 : place.x + place.width / 2, y = place.y + place.height / 2;
    return out << '\'' << x << ' ' << y << '\'';
}

// A control's box within its window's client area, as 'X Y W H'.
struct Box {
    const toolkit::Control* control;
};
std::ostream& operator<<(std::ostream& out, Box box) {
    const toolkit::Rect place = InClient(box.control);
    return out << '\'' << place.x << ' ' << place.y << ' ' << place.width << ' ' << place.height << '\'';
}

// The windows are made as the program makes them, never shown; every question window is Form1's template.
int PrintPlaces(char* program) {
    windows::NameTheProgram();
    int argc = 1;
    char* argv[] = {program, nullptr};
    toolkit::Application application(argc, argv);
    windows::StartTheProgram(application);
    std::cout << "OPTION_AT=(" << At{Form1->RadioButton1} << ' ' << At{Form1->RadioButton2} << ' '
              << At{Form1->RadioButton3} << ")\n";
    std::cout << "NEXT_AT=" << At{Form1->BitBtn3} << "\nEXIT_AT=" << At{Form1->BitBtn1}
              << "\nABOUT_AT=" << At{Form1->BitBtn2} << '\n';
    std::cout << "RESULT_EXIT_AT=" << At{Form15->BitBtn1} << "\nRESULT_ABOUT_AT=" << At{Form15->BitBtn2}
              << "\nRESULT_SHEET_AT=" << At{Form15->BitBtn3} << '\n';
    std::cout << "SHEET_OK_AT=" << At{Form16->BitBtn1} << '\n';
    std::cout << "ABOUT_SITE_AT=" << At{AboutBox->BitBtn1} << "\nABOUT_OK_AT=" << At{AboutBox->OKButton} << '\n';
    // The question window's client area as defined, 'W H', and the box of its running score.
    const toolkit::Size client = Form1->Definition().size;
    std::cout << "QUESTION_CLIENT='" << client.width << ' ' << client.height << "'\nSCORE_BOX=" << Box{Form1->Label7}
              << '\n';
    // What a screen reader is told of Form1's controls and of About.
    std::cout << "EXIT_TOLD=" << Quoted(Form1->BitBtn1->Caption())
              << "\nNEXT_TOLD=" << Quoted(Form1->BitBtn3->Caption()) << "\nOPTION_TOLD=(";
    for (const toolkit::RadioButton* option : {Form1->RadioButton1, Form1->RadioButton2, Form1->RadioButton3})
        std::cout << (option != Form1->RadioButton1 ? " " : "") << Quoted(option->Text()) << ' '
                  << Quoted(option->AccessibleDescription());
    std::cout << ")\nABOUT_TOLD=" << Quoted(AboutBox->ProductName->Text()) << '\n';
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string_view(argv[1]) == "places") return PrintPlaces(argv[0]);
    std::cout << "FORM_TITLES=(";  // the question windows, in the order of the run
    for (const quiz::QuizItem& item : quiz::Items())
        std::cout << (item.number > 1 ? " " : "") << Quoted(shell::TitleLine(item.window));
    std::cout << ")\n";
    std::cout << "RESULT_TITLE=" << Quoted(shell::TitleLine(quiz::WindowId::Form15)) << '\n';
    std::cout << "SHEET_TITLE=" << Quoted(shell::TitleLine(quiz::WindowId::Form16)) << '\n';
    std::cout << "ABOUT_TITLE=" << Quoted(shell::AboutCaption) << '\n';
    std::cout << "ANSWER_KEY=(";
    for (std::size_t i = 0; i < kAnswerKey.size(); ++i) std::cout << (i > 0 ? " " : "") << kAnswerKey[i];
    std::cout << ")\n";
    std::cout << "SITE_ADDRESS=" << Quoted(shell::SiteAddress()) << '\n';
    std::cout << "ANNOUNCED=(";  // each question window as it is announced in a run answered right so far
    for (const quiz::QuizItem& item : quiz::Items())
        std::cout << (item.number > 1 ? " " : "")
                  << Quoted(spoken::QuestionWindow(item.number, item.question,
                                                   quiz::QuizFlow::ScoreText(item.number - 1)));
    std::cout << ")\n";
    std::cout << "SCORE_TEXTS=(";  // the running score as the windows word it, for 0 to 12
    for (int score = 0; score <= quiz::ItemCount; ++score)
        std::cout << (score > 0 ? " " : "") << Quoted(quiz::QuizFlow::ScoreText(score));
    std::cout << ")\n";
}
