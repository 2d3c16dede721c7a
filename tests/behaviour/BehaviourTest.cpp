// The fixture's start of a fresh program and its readings in the face's terms.
#include "BehaviourTest.h"
#include "TestSeams.h"

#include "ProgramStart.h"

#include <optional>

namespace behaviour {

void BehaviourTest::SetUp() {
    Opened().clear();
    desktopOpener_ = toolkit::ReplaceWebOpener([](const std::string& address) {
        Opened().push_back(address);
        return true;
    });
    windows::NameTheProgram();
    StartProgram();
    // The desktop the suite runs on has no say: a case that is about a screen reader brings one.
    toolkit::TestSeams::AssumeAssistiveTechnology(toolkit::Application::Instance(), false);
    ASSERT_TRUE(toolkit::Application::Instance().Forms().empty()) << "the windows of the case before are left";
    Score = 0;
    Progress = quiz::RunState();
    windows::StartTheProgram(toolkit::Application::Instance());
    Form1->Show();  // what the loop's start does; the other windows follow its first frame
    Settle();
    FormOf(quiz::AllWindows.back());  // and every one is there before the case looks
    Settle();
    ASSERT_EQ(toolkit::Application::Instance().Forms().size(), quiz::AllWindows.size());
}

void BehaviourTest::TearDown() {
    toolkit::TestSeams::AssumeAssistiveTechnology(toolkit::Application::Instance(), std::nullopt);
    EndProgram();
    if (desktopOpener_) toolkit::ReplaceWebOpener(std::move(desktopOpener_));
}

std::vector<std::string>& BehaviourTest::Opened() {
    static std::vector<std::string> opened;
    return opened;
}

std::string PathOf(const toolkit::Control* control) {
    const toolkit::Control* window = control;
    while (window->Parent() != nullptr) window = window->Parent();
    return window == control ? control->Name() : window->Name() + "/" + control->Name();
}

std::vector<const toolkit::Form*> BehaviourTest::FormsOnScreen() {
    std::vector<const toolkit::Form*> shown;
    for (const toolkit::Form* form : toolkit::Application::Instance().Forms())
        if (OnScreen(form)) shown.push_back(form);
    return shown;
}

toolkit::RadioButton* BehaviourTest::Option(TForm1* form, int option) {
    return option == 1 ? form->RadioButton1 : option == 2 ? form->RadioButton2 : form->RadioButton3;
}

int BehaviourTest::CheckedOption(TForm1* form) {
    for (int option = 1; option <= 3; ++option)
        if (Checked(Option(form, option))) return option;
    return 0;
}

std::string BehaviourTest::Worded(int score) {
    const char* suffix = score == 1 ? " балл" : (score >= 2 && score <= 4) ? " балла" : " баллов";
    return std::to_string(score) + suffix;
}

}  // namespace behaviour
