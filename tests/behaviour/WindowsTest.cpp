// The windows as the design sets them out: captions, client sizes, frames, what is on screen at the start.
#include "BehaviourTest.h"

#include "SharedTexts.h"

#include <cxxabi.h>
#include <cstdlib>
#include <typeinfo>

namespace behaviour {
namespace {

using quiz::WindowId;

// The class of a form as its module declares it.
std::string ClassName(const toolkit::Form& form) {
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(form).name(), nullptr, nullptr, &status);
    std::string demangled = status == 0 ? name : typeid(form).name();
    std::free(name);
    return demangled;
}

// Every window is made, each of its own class, in the order the program lists them; the first is the main one.
TEST_F(BehaviourTest, TheProgramMakesItsWindowsInTheirOrderEachOfItsOwnClass) {
    const auto& forms = toolkit::Application::Instance().Forms();
    ASSERT_EQ(forms.size(), quiz::AllWindows.size());
    for (std::size_t i = 0; i < forms.size(); ++i) {
        const std::string name(quiz::NameOf(quiz::AllWindows[i]));
        EXPECT_EQ(forms[i], FormOf(quiz::AllWindows[i])) << name;
        EXPECT_EQ(forms[i]->Name(), name);
        EXPECT_EQ(ClassName(*forms[i]), "T" + name);
    }
    EXPECT_EQ(toolkit::Application::Instance().MainForm(), Form1);
    // Question 3 is made as question 2 is; the result window as a question window, the sheet not.
    EXPECT_NE(dynamic_cast<TForm3*>(FormOf(WindowId::Form4)), nullptr);
    EXPECT_NE(dynamic_cast<TForm1*>(FormOf(WindowId::Form15)), nullptr);
    EXPECT_EQ(dynamic_cast<TForm1*>(FormOf(WindowId::Form16)), nullptr);
}

TEST_F(BehaviourTest, CaptionsAreExactByteForByte) {
    const auto caption = [](int before, int between, int after) {
        return std::string(static_cast<std::size_t>(before), ' ') + "Тавирон. Мирелан." +
               std::string(static_cast<std::size_t>(between), ' ') + std::string(shell::SiteAddress()) +
               std::string(static_cast<std::size_t>(after), ' ');  // the address as configured (SITE_ADDRESS)
    };
    const std::vector<std::pair<WindowId, std::string>> expected = {
        {WindowId::Form1, caption(4, 3, 3)},  {WindowId::Form3, caption(4, 3, 0)},
        {WindowId::Form4, caption(4, 3, 2)},  {WindowId::Form5, caption(4, 3, 2)},
        {WindowId::Form6, caption(4, 3, 1)},  {WindowId::Form7, caption(4, 3, 2)},
        {WindowId::Form8, caption(4, 3, 2)},  {WindowId::Form9, caption(5, 3, 2)},
        {WindowId::Form10, caption(5, 2, 2)}, {WindowId::Form11, caption(3, 2, 2)},
        {WindowId::Form12, caption(5, 3, 1)}, {WindowId::Form13, caption(5, 3, 1)},
        {WindowId::Form15, caption(4, 3, 2)}, {WindowId::Form16, caption(4, 3, 2)},
        {WindowId::AboutBox, "О программе"}};
    ASSERT_EQ(expected.size(), quiz::AllWindows.size());
    for (const auto& [window, text] : expected) EXPECT_EQ(CaptionOf(FormOf(window)), text) << quiz::NameOf(window);
}

TEST_F(BehaviourTest, EveryWindowHasItsClientSize) {
    for (const WindowId window : quiz::AllWindows) {
        SCOPED_TRACE(std::string(quiz::NameOf(window)));
        toolkit::Form* form = FormOf(window);
        form->Show();
        Settle();
        const toolkit::Size client = ClientSizeOf(form);
        if (window == WindowId::AboutBox) {
            EXPECT_EQ(client, (toolkit::Size{363, 519}));
        } else if (window == WindowId::Form16) {
            // Given by its whole window: the client is what the frame leaves of it.
            EXPECT_EQ(OuterSizeOf(form), (toolkit::Size{870, 784}));
        } else {
            EXPECT_EQ(client, (toolkit::Size{650, 500}));
        }
    }
}

// What the buttons say (the sheet's "ОК" with the sheet's cases); the question windows share Form1's.
TEST_F(BehaviourTest, EveryButtonShowsItsText) {
    const std::pair<const toolkit::Control*, std::string> buttons[] = {
        {Form1->BitBtn1, "Выход"},
        {Form1->BitBtn2, "О программе"},
        {Form1->BitBtn3, "Дальше"},
        {Form15->BitBtn1, "Выход"},
        {Form15->BitBtn2, "О программе"},
        {Form15->BitBtn3, "Правильные ответы"},
        {AboutBox->BitBtn1, "Перейти на сайт VELORIAN "},
        {AboutBox->OKButton, "OK"},
    };
    for (const auto& [button, text] : buttons) EXPECT_EQ(ShownText(button), text) << PathOf(button);
}

// What a screen reader is told of the pictures (a short name, and what each shows) and of the panels.
TEST_F(BehaviourTest, PicturesAndPanelsAreToldByTheirNames) {
    const struct {
        const toolkit::Control* control;
        std::string name, description;
    } told[] = {
        {Form1->Image1, "Фотография", "Сложенные руки на открытой Библии"},
        {Form15->Image2, "Рисунок", "Священник в чёрной рясе читает красную книгу"},
        {Form15->Image3, "Рисунок", "Выпускник радостно подбрасывает шапочку"},
        {Form15->Image4, "Рисунок", "Школьница пишет букву А на доске"},
        {AboutBox->Image1, "Эмблема VELORIAN", "Тёмная полоса с крестом и названием сайта VELORIAN"},
        {AboutBox->Image2, "Значок VELORIAN", "Красный крест над синей надписью на белом поле"},
        {Form1->Panel1, "О викторине", ""},
        {Form1->Panel2, "Вопрос", ""},
        {Form15->Panel2, "Результат", ""},
        {Form16->Panel1, "Вопросы и правильные ответы", ""},
        {AboutBox->Panel1, "Сведения о программе", ""},
    };
    for (const auto& [control, name, description] : told) {
        EXPECT_EQ(control->AccessibleName(), name) << PathOf(control);
        EXPECT_EQ(control->AccessibleDescription(), description) << PathOf(control);
    }
}

TEST_F(BehaviourTest, TheProgramStartsWithForm1AloneOnScreenAndCurrent) {
    EXPECT_EQ(FormsOnScreen(), std::vector<const toolkit::Form*>{Form1});
    EXPECT_EQ(toolkit::Application::Instance().CurrentForm(), Form1);
    EXPECT_EQ(Focused(), "Form1/BitBtn1") << "a question window opens on Exit";
}

}  // namespace
}  // namespace behaviour
