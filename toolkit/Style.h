// Colours and fonts as the window definitions name them; each platform resolves them against its desktop.
#pragma once

namespace toolkit {

// A colour of 8-bit channels.
struct Rgb {
    int r = 0, g = 0, b = 0;
    constexpr bool operator==(const Rgb&) const = default;
};

// A colour as the definitions name it: either fixed, or one of the desktop's own.
class Colour {
public:
    enum class Kind { Fixed, GradientActiveCaption, GradientInactiveCaption, ScrollBar, WindowText };
    constexpr Colour(int r, int g, int b) : kind_(Kind::Fixed), rgb_{r, g, b} {}
    constexpr explicit Colour(Kind kind) : kind_(kind) {}
    constexpr Kind Which() const { return kind_; }
    constexpr bool IsDesktops() const { return kind_ != Kind::Fixed; }
    constexpr Rgb Fixed() const { return rgb_; }  // of a fixed colour
    constexpr bool operator==(const Colour&) const = default;

private:
    Kind kind_;
    Rgb rgb_{};
};

inline constexpr Colour clNavy{0, 0, 128};
inline constexpr Colour clBlue{0, 0, 255};
inline constexpr Colour clRed{255, 0, 0};
inline constexpr Colour clWhite{255, 255, 255};
inline constexpr Colour clSkyBlue{166, 202, 240};
inline constexpr Colour clGradientActiveCaption{Colour::Kind::GradientActiveCaption};
inline constexpr Colour clGradientInactiveCaption{Colour::Kind::GradientInactiveCaption};
inline constexpr Colour clScrollBar{Colour::Kind::ScrollBar};
inline constexpr Colour clWindowText{Colour::Kind::WindowText};

// A font as the definitions name it: face, character height in pixels, style and colour.
struct Font {
    enum class Face { MSSansSerif, TimesNewRoman };
    Face face = Face::MSSansSerif;
    int px = 11;
    bool bold = false;
    bool underline = false;
    Colour colour = clWindowText;
};

constexpr Font MSSansSerif(int px, Colour colour = clWindowText, bool bold = false) {
    return {Font::Face::MSSansSerif, px, bold, false, colour};
}
constexpr Font MSSansSerifBold(int px, Colour colour) { return {Font::Face::MSSansSerif, px, true, false, colour}; }
constexpr Font TimesNewRoman(int px, Colour colour) { return {Font::Face::TimesNewRoman, px, false, false, colour}; }
constexpr Font TimesNewRomanBold(int px, Colour colour) { return {Font::Face::TimesNewRoman, px, true, false, colour}; }
constexpr Font DefaultFont() { return {}; }

}  // namespace toolkit
