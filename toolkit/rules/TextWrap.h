// The layout of the design's texts: lines broken at blanks, every blank of the text kept in some line, and the
// box each kind of text control takes for them.
#pragma once

#include "Geometry.h"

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

// How a font measures, in the design's pixels: a piece of text's width, and the height of one line.
struct TextMetrics {
    MeasureText width;
    int lineHeight = 0;
};

// The box a text control takes. Lines: as wide as its longest line and as high as its lines (a label). Line:
// its one line, never wrapped, plus 4 pixels across and down (a static text). Box: the defined rectangle
// kept, whatever does not fit it cut off at its bottom.
enum class TextSizing { Lines, Line, Box };

struct TextLayout {
    std::vector<std::string> lines;
    Rect bounds;  // within the parent: the defined rectangle's corner, with the size the sizing gives
};

// Lays a text out in its defined rectangle: wrapped at that width where asked and the sizing allows it.
TextLayout LayOutText(std::string_view text, Rect defined, TextSizing sizing, bool wordWrap,
                      const TextMetrics& metrics);

}  // namespace toolkit::rules
