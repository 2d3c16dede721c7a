// Prints the quiz's items and score wordings, tab-separated, for the screen-reader tests to expect.
#include "QuizEngine.h"

#include <iostream>

int main() {
    for (const quiz::QuizItem& item : quiz::Items()) {
        std::cout << "item\t" << item.number << '\t' << item.question;
        for (std::string_view option : item.options) std::cout << '\t' << option;
        std::cout << '\t' << item.rightOption << '\t' << item.sheetQuestion << '\t' << item.answerLine << '\n';
    }
    for (int n = 0; n <= quiz::ItemCount; ++n)
        std::cout << "score\t" << n << '\t' << quiz::QuizFlow::ScoreText(n) << '\n';
}
