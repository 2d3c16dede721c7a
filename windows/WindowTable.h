// The windows' own table: one row per window with what sets it apart from its class's design.
#pragma once

#include "QuizEngine.h"

#include "Geometry.h"

#include <optional>

namespace windows {

// The runs of blanks in a caption: before the program's name, between it and the site address, after it.
struct CaptionBlanks {
    int before, between, after;
};

// Which static text of Panel2 shows the question; with StaticText2, StaticText1 stays there blank.
enum class QuestionText { StaticText1, StaticText2 };

// Beyond its caption, a row holds only what differs from the question template (TForm1's design).
struct WindowRow {
    quiz::WindowId window;
    std::optional<CaptionBlanks> caption;  // none: a caption of its own (the About window)
    toolkit::Rect questionBox = {8, 32, 0,
                                 0};          // the question's place within Panel2; a zero size: sized to its one line
    toolkit::Size questionPanel = {401, 81};  // Panel2, the question's panel
    QuestionText questionIn = QuestionText::StaticText1;
};

// The row of any of the fifteen windows.
const WindowRow& RowOf(quiz::WindowId window);

}  // namespace windows
