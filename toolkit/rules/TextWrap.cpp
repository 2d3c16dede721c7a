// The layout of the design's texts: words with their blanks, laid out line after line, and their boxes.
#include "TextWrap.h"

#include <algorithm>

namespace toolkit::rules {

// Breaks text into lines and works out the box they fill. LayOutText picks one of three sizings
// and calls WrapText when wrapping is asked for and the sizing is not Line. Widths come from the
// caller's measuring function. Breaks come at spaces alone; a newline stays inside its word.
std::vector<std::string> WrapText(std::string_view text, const MeasureText& measure, int width) {
    std::vector<std::string> lines;
    std::string line;
    int lineWidth = 0;
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        const std::size_t start = i;
        while (i < n && text[i] != ' ') ++i;
        while (i < n && text[i] == ' ') ++i;
        const std::string_view token = text.substr(start, i - start);
        const int tokenWidth = measure(token);
        // Trailing spaces count: at 10 a character and width 50, "aa bb " measures 30 + 30 and
        // wraps. A word wider than the room still goes on an empty line, unsplit.
        if (line.empty() || lineWidth + tokenWidth <= width) {
            line += token;
            lineWidth += tokenWidth;
        } else {
            lines.push_back(std::move(line));
            line = std::string(token);
            lineWidth = tokenWidth;
        }
    }
    // Empty text still yields one empty line, which LayOutText counts as one line high when it
    // sizes the box to the lines.
    if (!line.empty() || lines.empty()) lines.push_back(std::move(line));
    return lines;
}

TextLayout LayOutText(std::string_view text, Rect defined, TextSizing sizing, bool wordWrap,
                      const TextMetrics& metrics) {
    TextLayout layout;
    if (sizing == TextSizing::Line) {
        constexpr int kPadding = 4;
        layout.lines = {std::string(text)};
        const int height = text.empty() ? 0 : metrics.lineHeight;
        layout.bounds = {defined.TopLeft(), {metrics.width(text) + kPadding, height + kPadding}};
        return layout;
    }
    layout.lines =
        wordWrap ? WrapText(text, metrics.width, defined.width) : std::vector<std::string>{std::string(text)};
    if (sizing == TextSizing::Box) {
        layout.bounds = defined;
        return layout;
    }
    int width = 0;
    for (const std::string& line : layout.lines) width = std::max(width, metrics.width(line));
    layout.bounds = {defined.TopLeft(), {width, static_cast<int>(layout.lines.size()) * metrics.lineHeight}};
    return layout;
}

}  // namespace toolkit::rules
