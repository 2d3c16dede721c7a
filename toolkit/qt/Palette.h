// The face's colours and fonts resolved against the desktop's palette and the Debian fonts that stand in.
#pragma once

#include "Style.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

namespace toolkit::qt {

inline QColor ToQt(Rgb c) { return {c.r, c.g, c.b}; }
inline Rgb FromQt(const QColor& c) { return {c.red(), c.green(), c.blue()}; }

// A colour of the definitions on this desktop; with `classic`, in the design's own light scheme whatever
// the palette (rules/Colours.h).
QColor Resolve(const Colour& colour, const QPalette& palette, bool classic = false);
// The palette of that light scheme, for a window whose texts the desktop's colours would leave unreadable.
QPalette ClassicPalette();

QFont ToQFont(const Font& font);
// The installed family that stands in for a design face.
QString FamilyOf(Font::Face face);
// Registers the stand-ins so that any look-up by the design name finds them too.
void InstallFontSubstitutes();

}  // namespace toolkit::qt
