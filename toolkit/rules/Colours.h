// When a window draws in the design's light scheme rather than the desktop's colours, and that scheme.
#pragma once

#include "Style.h"

#include <functional>
#include <span>

namespace toolkit::rules {

// WCAG contrast ratio of two colours, 1 to 21.
double Contrast(Rgb a, Rgb b);
// Texts are readable on a background from this contrast on.
inline constexpr double kReadableContrast = 4.5;

// A colour in the design's own light scheme, for a window whose navy or red texts the desktop's colours
// would leave less readable than kReadableContrast; a fixed colour is itself.
Rgb ClassicColour(Colour colour);

// A text of the program's windows in its colour, on the colour that shows behind it.
struct TextOnGround {
    Colour text, ground;
};
// Whether the program draws in the light scheme: where a text of a fixed colour on one of the desktop's
// colours (`desktop` tells how this desktop shows them) is less readable than kReadableContrast, and the
// light scheme makes it readable. One decision for the program: its windows never differ in their scheme.
bool NeedsClassicScheme(std::span<const TextOnGround> texts, const std::function<Rgb(Colour)>& desktop);

}  // namespace toolkit::rules
