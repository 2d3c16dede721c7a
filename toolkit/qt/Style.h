// Colours and fonts of the window definitions, resolved against the desktop's palette and fonts.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

namespace toolkit {

// A colour as the definitions name it: either fixed, or one of the desktop's own.
class Colour {
public:
    enum class Kind { Fixed, GradientActiveCaption, GradientInactiveCaption, ScrollBar, WindowText };
    constexpr Colour(int r, int g, int b) : kind_(Kind::Fixed), r_(r), g_(g), b_(b) {}
    constexpr explicit Colour(Kind kind) : kind_(kind) {}
    // With `classic`, the desktop's colours are those of the design's own light scheme, whatever the palette.
    QColor Resolve(const QPalette& palette, bool classic = false) const;
    bool IsDesktops() const { return kind_ != Kind::Fixed; }
    bool operator==(const Colour&) const = default;

private:
    Kind kind_;
    int r_ = 0, g_ = 0, b_ = 0;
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

// WCAG contrast ratio of two colours, 1 to 21.
double Contrast(const QColor& a, const QColor& b);
// Texts are readable on a background from this contrast on.
inline constexpr double kReadableContrast = 4.5;
// The design's own light scheme, for a window whose texts the desktop's colours would leave unreadable.
QPalette ClassicPalette();

// A font as the definitions name it: face, character height in pixels, style and colour.
struct Font {
    enum class Face { MSSansSerif, TimesNewRoman };
    Face face = Face::MSSansSerif;
    int px = 11;
    bool bold = false;
    bool underline = false;
    Colour colour = clWindowText;

    QFont ToQFont() const;
};

Font MSSansSerif(int px, Colour colour = clWindowText, bool bold = false);
Font MSSansSerifBold(int px, Colour colour);
Font TimesNewRoman(int px, Colour colour);
Font TimesNewRomanBold(int px, Colour colour);
inline Font DefaultFont() { return {}; }

// The installed family that stands in for a design face.
QString FamilyOf(Font::Face face);
// Registers the stand-ins so that any look-up by the design name finds them too.
void InstallFontSubstitutes();

}  // namespace toolkit
