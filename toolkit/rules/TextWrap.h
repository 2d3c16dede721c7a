// The wrap of the design's texts: lines broken at blanks, every blank of the text kept in some line.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace toolkit::rules {

// The width in pixels of a piece of UTF-8 text in the font being laid out.
using MeasureText = std::function<int(std::string_view)>;

// Breaks text at blanks so that every line, its blanks included, fits in width; a word longer than the
// width stands alone on its line. Each word with the blanks after it is measured once, as one piece.
std::vector<std::string> WrapText(std::string_view text, const MeasureText& measure, int width);

}  // namespace toolkit::rules
