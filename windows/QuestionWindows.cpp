// The question boxes of the twelve question windows and of the result window.
#include "QuestionWindows.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace windows {
namespace {

using enum quiz::WindowId;

// A fixed table gives each window that has a question box its place within Panel2, and RowOf looks
// it up by window id. The rows are compile-time constants, so a returned reference stays valid for
// the whole run.
constexpr std::array<QuestionWindow, 13> kRows{{
    {Form1, {8, 32, 0, 0}},
    {Form3, {24, 0, 361, 57}},
    {Form4, {8, 8, 393, 65}},
    {Form5, {8, 8, 385, 57}},
    {Form6, {16, 16, 377, 41}},
    {Form7, {16, 8, 361, 57}},
    {Form8, {0, 8, 401, 73}},
    {Form9, {8, 24, 359, 41}},
    {Form10, {8, 0, 385, 81}},
    {Form11, {8, 8, 385, 57}},
    {Form12, {8, 8, 393, 81}},
    {Form13, {8, 8, 385, 65}},
    {Form15, {8, 32, 0, 0}},
}};

}  // namespace

// Compares ids one by one, so the order of the rows carries no meaning. An id without a row
// throws.
const QuestionWindow& RowOf(quiz::WindowId window) {
    const auto* row = std::find_if(kRows.begin(), kRows.end(), [window](const QuestionWindow& r) { return r.window == window; });
    if (row == kRows.end()) throw std::invalid_argument("not a question window");
    return *row;
}

}  // namespace windows
