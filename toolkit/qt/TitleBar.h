// What the toolkit knows of the title bars that the window manager draws: their font and their buttons.
#pragma once

#include <QFont>
#include <QString>
#include <optional>

namespace toolkit {

struct TitleBarLook {
    QFont font;       // the font of the active window's caption
    int buttons = 3;  // what else sits in the bar beside the caption (icon, minimise, maximise, close ...)
};

// The window manager's title bar as its own settings describe it; where none is found, Qt's title font
// and the usual three buttons. `configDirs` are searched in order for the manager's settings file.
TitleBarLook TitleBarLookIn(const QStringList& configDirs);
// The same in the user's and the system's configuration folders (XDG_CONFIG_HOME, XDG_CONFIG_DIRS).
TitleBarLook CurrentTitleBarLook();
// The caption font that those settings name; none where they leave it to Qt. Needs no application object.
std::optional<QFont> TitleFontInSettings();

// The client width a window needs for the title bar to show `caption` whole; `frameTop` is the top of the
// frame as learnt (the bar and the border above it), 0 when none is known.
int ClientWidthForCaption(const TitleBarLook& look, const QString& caption, int frameTop);

}  // namespace toolkit
