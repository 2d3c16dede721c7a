// When a window draws in the design's light scheme rather than the desktop's colours, and that scheme.
#pragma once

#include "Style.h"

namespace toolkit::rules {

// WCAG contrast ratio of two colours, 1 to 21.
double Contrast(Rgb a, Rgb b);
// Texts are readable on a background from this contrast on.
inline constexpr double kReadableContrast = 4.5;

// A colour in the design's own light scheme, for a window whose navy or red texts the desktop's colours
// would leave less readable than kReadableContrast; a fixed colour is itself.
Rgb ClassicColour(Colour colour);

}  // namespace toolkit::rules
