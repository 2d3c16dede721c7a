// Desktop colours from the palette, and the Debian fonts that stand in for the design faces.
#include "Palette.h"

#include "rules/Colours.h"

namespace toolkit::qt {
namespace {

QColor Mix(const QColor& a, const QColor& b, double weightOfA) {
    auto channel = [&](int x, int y) { return static_cast<int>(x * weightOfA + y * (1.0 - weightOfA) + 0.5); };
    return {channel(a.red(), b.red()), channel(a.green(), b.green()), channel(a.blue(), b.blue())};
}

}  // namespace

QColor Resolve(const Colour& colour, const QPalette& palette, bool classic) {
    if (classic) return ToQt(rules::ClassicColour(colour));
    switch (colour.Which()) {
    case Colour::Kind::Fixed:
        return ToQt(colour.Fixed());
    // A title bar's gradient fades from the selection colour towards the base; its far end is a pale tint.
    case Colour::Kind::GradientActiveCaption:
        return Mix(palette.color(QPalette::Active, QPalette::Highlight),
                   palette.color(QPalette::Active, QPalette::Base), 0.35);
    case Colour::Kind::GradientInactiveCaption:
        return Mix(palette.color(QPalette::Inactive, QPalette::Highlight),
                   palette.color(QPalette::Inactive, QPalette::Base), 0.15);
    // A scroll-bar track sits between the window colour and the mid shade.
    case Colour::Kind::ScrollBar:
        return Mix(palette.color(QPalette::Active, QPalette::Mid), palette.color(QPalette::Active, QPalette::Window),
                   0.5);
    case Colour::Kind::WindowText:
        return palette.color(QPalette::Active, QPalette::WindowText);
    }
    return {};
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

QFont ToQFont(const Font& font) {
    // Asking for the installed family directly spares fontconfig a fallback search for a missing name.
    QFont qfont(FamilyOf(font.face));
    qfont.setPixelSize(font.px);
    qfont.setBold(font.bold);
    qfont.setUnderline(font.underline);
    qfont.setStyleHint(font.face == Font::Face::TimesNewRoman ? QFont::Serif : QFont::SansSerif);
    return qfont;
}

}  // namespace toolkit::qt
