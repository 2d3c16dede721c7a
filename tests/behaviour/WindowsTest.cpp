// The windows as the design sets them out: captions, client sizes, frames, what is on screen at the start.
#include "BehaviourTest.h"

#include "SharedTexts.h"

namespace behaviour {
namespace {

using quiz::WindowId;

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

TEST_F(BehaviourTest, TheProgramStartsWithForm1AloneOnScreenAndCurrent) {
    EXPECT_EQ(FormsOnScreen(), std::vector<const toolkit::Form*>{Form1});
    EXPECT_EQ(toolkit::Application::Instance().CurrentForm(), Form1);
    EXPECT_EQ(Focused(), "Form1/BitBtn1") << "a question window opens on Exit";
}

}  // namespace
}  // namespace behaviour
