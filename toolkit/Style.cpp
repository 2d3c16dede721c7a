// Desktop colours from the palette, and the Debian fonts that stand in for the design faces.
#include "Style.h"

namespace toolkit {
namespace {

QColor Mix(const QColor& a, const QColor& b, double weightOfA) {
    auto channel = [&](int x, int y) { return static_cast<int>(x * weightOfA + y * (1.0 - weightOfA) + 0.5); };
    return {channel(a.red(), b.red()), channel(a.green(), b.green()), channel(a.blue(), b.blue())};
}

}  // namespace

QColor Colour::Resolve(const QPalette& palette) const {
    switch (kind_) {
    case Kind::Fixed:
        return {r_, g_, b_};
    // A title bar's gradient fades from the selection colour towards the base; its far end is a pale tint.
    case Kind::GradientActiveCaption:
        return Mix(palette.color(QPalette::Active, QPalette::Highlight), palette.color(QPalette::Active, QPalette::Base), 0.35);
    case Kind::GradientInactiveCaption:
        return Mix(palette.color(QPalette::Inactive, QPalette::Highlight), palette.color(QPalette::Inactive, QPalette::Base), 0.15);
    // A scroll-bar track sits between the window colour and the mid shade.
    case Kind::ScrollBar:
        return Mix(palette.color(QPalette::Active, QPalette::Mid), palette.color(QPalette::Active, QPalette::Window), 0.5);
    case Kind::WindowText:
        return palette.color(QPalette::Active, QPalette::WindowText);
    }
    return {};
}

// Chosen by measuring candidates against the design sizes (bench/font_metrics): DejaVu Sans matches the
// sans face's widths, Liberation Serif is metric-compatible with the serif face.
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
