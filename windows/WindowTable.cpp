// The windows' table: caption blanks of every window, and what tells the question windows apart.
#include "WindowTable.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace windows {
namespace {

using enum quiz::WindowId;
using enum QuestionText;

constexpr std::optional<CaptionBlanks> Blanks(int before, int between, int after) {
    return CaptionBlanks{before, between, after};
}
constexpr toolkit::Size kPanel = WindowRow{}.questionPanel;

// clang-format off
constexpr std::array<WindowRow, quiz::AllWindows.size()> kRows{{
    // window   caption blanks   question box        question panel  question in
    {Form1,    Blanks(4, 3, 3)},
    {AboutBox, std::nullopt},
    {Form3,    Blanks(4, 3, 0), {24, 0, 361, 57},  kPanel,         StaticText2},
    {Form4,    Blanks(4, 3, 2), {8, 8, 393, 65},   kPanel,         StaticText2},
    {Form5,    Blanks(4, 3, 2), {8, 8, 385, 57}},
    {Form6,    Blanks(4, 3, 1), {16, 16, 377, 41}},
    {Form7,    Blanks(4, 3, 2), {16, 8, 361, 57}},
    {Form8,    Blanks(4, 3, 2), {0, 8, 401, 73},   {409, 81}},
    {Form9,    Blanks(5, 3, 2), {8, 24, 359, 41}},
    {Form10,   Blanks(5, 2, 2), {8, 0, 385, 81}},
    {Form11,   Blanks(3, 2, 2), {8, 8, 385, 57}},
    {Form12,   Blanks(5, 3, 1), {8, 8, 393, 81}},  // reaches below Panel2, which cuts it off
    {Form13,   Blanks(5, 3, 1), {8, 8, 385, 65}},
    {Form15,   Blanks(4, 3, 2)},
    {Form16,   Blanks(4, 3, 2)},
}};
// clang-format on

constexpr bool EveryWindowHasOneRow() {
    return std::all_of(quiz::AllWindows.begin(), quiz::AllWindows.end(), [](quiz::WindowId window) {
        return std::count_if(kRows.begin(), kRows.end(),
                             [window](const WindowRow& row) { return row.window == window; }) == 1;
    });
}
static_assert(EveryWindowHasOneRow(), "a window without its row, or with two");

}  // namespace

const WindowRow& RowOf(quiz::WindowId window) {
    const auto* row =
        std::find_if(kRows.begin(), kRows.end(), [window](const WindowRow& r) { return r.window == window; });
    if (row == kRows.end()) throw std::invalid_argument("no such window");
    return *row;
}

}  // namespace windows
