// Desktop colours from the palette, and the Debian fonts that stand in for the design faces.
#include "Style.h"

#include <algorithm>
#include <cmath>

namespace toolkit {
namespace {

QColor Mix(const QColor& a, const QColor& b, double weightOfA) {
    auto channel = [&](int x, int y) { return static_cast<int>(x * weightOfA + y * (1.0 - weightOfA) + 0.5); };
    return {channel(a.red(), b.red()), channel(a.green(), b.green()), channel(a.blue(), b.blue())};
}

}  // namespace

QColor Colour::Resolve(const QPalette& palette, bool classic) const {
    if (classic) {
        switch (kind_) {
        case Kind::Fixed:
            break;
        case Kind::GradientActiveCaption:
            return {185, 209, 234};
        case Kind::GradientInactiveCaption:
            return {215, 228, 242};
        case Kind::ScrollBar:
            return {200, 200, 200};
        case Kind::WindowText:
            return {0, 0, 0};
        }
    }
    switch (kind_) {
    case Kind::Fixed:
        return {r_, g_, b_};
    // A title bar's gradient fades from the selection colour towards the base; its far end is a pale tint.
    case Kind::GradientActiveCaption:
        return Mix(palette.color(QPalette::Active, QPalette::Highlight),
                   palette.color(QPalette::Active, QPalette::Base), 0.35);
    case Kind::GradientInactiveCaption:
        return Mix(palette.color(QPalette::Inactive, QPalette::Highlight),
                   palette.color(QPalette::Inactive, QPalette::Base), 0.15);
    // A scroll-bar track sits between the window colour and the mid shade.
    case Kind::ScrollBar:
        return Mix(palette.color(QPalette::Active, QPalette::Mid), palette.color(QPalette::Active, QPalette::Window),
                   0.5);
    case Kind::WindowText:
        return palette.color(QPalette::Active, QPalette::WindowText);
    }
    return {};
}

double Contrast(const QColor& a, const QColor& b) {
    auto luminance = [](const QColor& c) {
        auto linear = [](int channel) {
            const double v = channel / 255.0;
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette ClassicPalette() {
    const QColor face(240, 240, 240), black(0, 0, 0), white(255, 255, 255);
    QPalette palette(black, face, white, QColor(160, 160, 160), QColor(160, 160, 160), black, white, white, face);
    palette.setColor(QPalette::Midlight, QColor(227, 227, 227));
    palette.setColor(QPalette::Shadow, QColor(105, 105, 105));
    palette.setColor(QPalette::ButtonText, black);
    palette.setColor(QPalette::Highlight, QColor(0, 120, 215));
    palette.setColor(QPalette::HighlightedText, white);
    return palette;
}

// Chosen by measuring candidates against the design sizes (tests/windows, SelfSizingTextsComeCloseToTheDesignSizes):
// DejaVu Sans matches the sans face's widths, Liberation Serif is metric-compatible with the serif face.
QString FamilyOf(Font::Face face) {
    return face == Font::Face::TimesNewRoman ? QStringLiteral("Liberation Serif") : QStringLiteral("DejaVu Sans");
}

void InstallFontSubstitutes() {
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), FamilyOf(Font::Face::MSSansSerif));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), FamilyOf(Font::Face::TimesNewRoman));
}

QFont Font::ToQFont() const {
    // Asking for the installed family directly spares fontconfig a fallback search for a missing name.
    QFont font(FamilyOf(face));
    font.setPixelSize(px);
    font.setBold(bold);
    font.setUnderline(underline);
    font.setStyleHint(face == Face::TimesNewRoman ? QFont::Serif : QFont::SansSerif);
    return font;
}

Font MSSansSerif(int px, Colour colour, bool bold) { return {Font::Face::MSSansSerif, px, bold, false, colour}; }
Font MSSansSerifBold(int px, Colour colour) { return {Font::Face::MSSansSerif, px, true, false, colour}; }
Font TimesNewRoman(int px, Colour colour) { return {Font::Face::TimesNewRoman, px, false, false, colour}; }
Font TimesNewRomanBold(int px, Colour colour) { return {Font::Face::TimesNewRoman, px, true, false, colour}; }

}  // namespace toolkit
