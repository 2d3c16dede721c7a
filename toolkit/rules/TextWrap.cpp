// The wrap of the design's texts: words with their blanks, laid out line after line.
#include "TextWrap.h"

namespace toolkit::rules {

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
        if (line.empty() || lineWidth + tokenWidth <= width) {
            line += token;
            lineWidth += tokenWidth;
        } else {
            lines.push_back(std::move(line));
            line = std::string(token);
            lineWidth = tokenWidth;
        }
    }
    if (!line.empty() || lines.empty()) lines.push_back(std::move(line));
    return lines;
}

}  // namespace toolkit::rules
