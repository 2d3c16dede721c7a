// quiz_facts: prints, as bash assignments, what the shell tests look for on screen: the windows' captions
// and the site address from the program's own tables, and the tests' answer key.
#include "AnswerKey.h"
#include "QuizEngine.h"
#include "SharedTexts.h"

#include <iostream>
#include <string>
#include <string_view>

namespace {

std::string Quoted(std::string_view text) {
    std::string quoted = "'";
    for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace

int main() {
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
}
