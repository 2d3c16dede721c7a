// What a screen reader is told beyond the windows' visible texts.
#include "SpokenTexts.h"

#include "QuizEngine.h"

namespace spoken {

namespace {

// The question as shown starts with its own number, which the announcement has said already.
std::string_view WithoutNumber(int number, std::string_view question) {
    const std::string prefix = std::to_string(number) + ".";
    if (question.starts_with(prefix)) question.remove_prefix(prefix.size());
    while (!question.empty() && question.front() == ' ') question.remove_prefix(1);
    while (!question.empty() && question.back() == ' ') question.remove_suffix(1);
    return question;
}

}  // namespace

std::string QuestionWindow(int number, std::string_view question, std::string_view score) {
    return "Вопрос " + std::to_string(number) + " из " + std::to_string(quiz::ItemCount) + ". " +
           std::string(WithoutNumber(number, question)) + " " + std::string(score);
}

std::string OptionPlace(int option, int options) { return std::to_string(option) + " из " + std::to_string(options); }

}  // namespace spoken
