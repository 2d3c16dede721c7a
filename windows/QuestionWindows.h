// What tells the question windows apart: one row per window, its item's question box.
#pragma once

#include "QuizEngine.h"

#include <QRect>

namespace windows {

struct QuestionWindow {
    quiz::WindowId window;
    QRect box;          // place within Panel2; a zero size means sized to its one line of text
};

// The row of a question window, or of the result window, which asks no item and keeps the template's box.
const QuestionWindow& RowOf(quiz::WindowId window);

}  // namespace windows
