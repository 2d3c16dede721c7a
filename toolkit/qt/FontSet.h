// The fonts the program draws from: the desktop's own, narrowed to the faces its windows can reach.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace toolkit {

// A font named by a setting, e.g. the window manager's caption font "sans", bold.
struct FontRequest {
    QString family;    // empty: the desktop's default font, which Qt's title font is where no platform theme names one
    int weight = 400;  // on Qt's scale, 400 regular and 700 bold
    bool italic = false;
};

// What the program can ask the desktop's fonts for.
struct FontNeeds {
    // Named by the windows: every face of each is kept. The first draws Qt's own strings (the application font).
    QStringList families;
    // Named by settings: of the family the desktop's rules and fonts resolve each to, as Qt's font database
    // would find it, the faces Qt can choose for the request are kept.
    std::vector<FontRequest> requested;
    // The language of the Qt translation in use ("ru", "zh_CN"); empty for Qt's own English.
    QString language;
};

// Makes fontconfig's current configuration one with every rule of the desktop's (the system's, the
// user's: hinting, antialiasing, aliases) and a font set of only the faces `needs` can reach, so that
// Qt's font database, built when the first text is laid out, holds a few dozen faces rather than every
// installed one. Where the first family cannot write the language of Qt's strings, those strings need the
// desktop's fallback fonts: the desktop's set is left as it is and false returned; so too where fontconfig
// has no configuration. Call before anything lays out text (in Qt 6.4 creating QApplication does not);
// a second call replaces the first one's set.
bool NarrowFontSet(const FontNeeds& needs);

// The desktop's default family as Qt's default font names it, from the current configuration's rules.
QString DesktopDefaultFamily();

}  // namespace toolkit
