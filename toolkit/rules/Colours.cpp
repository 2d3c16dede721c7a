// The design's light scheme and the contrast that decides for it.
#include "Colours.h"

#include <algorithm>
#include <cmath>

namespace toolkit::rules {

// Measures the contrast of two colours and uses it to decide whether the program swaps the
// desktop's colours for fixed light ones. NeedsClassicScheme weighs a ground twice, through the
// desktop callback and through ClassicColour. One text that fails the first and passes the second
// settles it.
double Contrast(Rgb a, Rgb b) {
    auto luminance = [](Rgb c) {
        auto linear = [](int channel) {
            const double v = channel / 255.0;
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
    };
    const double la = luminance(a), lb = luminance(b);
    // The 0.05 keeps black from dividing by zero: white on black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb ClassicColour(Colour colour) {
    switch (colour.Which()) {
    case Colour::Kind::Fixed:
        break;
    case Colour::Kind::GradientActiveCaption:
        return {185, 209, 234};
    case Colour::Kind::GradientInactiveCaption:
        return {215, 228, 242};
    case Colour::Kind::ScrollBar:
        return {200, 200, 200};
    case Colour::Kind::WindowText:
        return {0, 0, 0};
    }
    return colour.Fixed();
}

bool NeedsClassicScheme(std::span<const TextOnGround> texts, const std::function<Rgb(Colour)>& desktop) {
    return std::any_of(texts.begin(), texts.end(), [&desktop](const TextOnGround& t) {
        // A fixed ground looks the same in both schemes, so switching could not help.
        if (t.text.IsDesktops() || !t.ground.IsDesktops()) return false;
        const Rgb text = t.text.Fixed();
        return Contrast(text, desktop(t.ground)) < kReadableContrast &&
               Contrast(text, ClassicColour(t.ground)) >= kReadableContrast;
    });
}

}  // namespace toolkit::rules
