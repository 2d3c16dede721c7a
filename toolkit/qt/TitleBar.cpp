// What the toolkit knows of the title bars that the window manager draws: their font and their buttons.
#include "TitleBar.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QXmlStreamReader>
#include <QtGlobal>
#include <algorithm>

namespace toolkit {
namespace {

// Reads the active window's caption font and the title layout from an openbox rc.xml; false if the file
// is missing or says neither. `namesFont` tells whether it gave the font's family.
bool ReadOpenboxTheme(const QString& path, TitleBarLook& look, bool* namesFont = nullptr) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    QXmlStreamReader xml(&file);
    bool inTheme = false, inFont = false, found = false, named = false;
    QFont font = look.font;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement()) {
            if (xml.name() == u"theme") inTheme = false;
            if (xml.name() == u"font") inFont = false;
            continue;
        }
        if (!xml.isStartElement()) continue;
        const auto name = xml.name();
        if (name == u"theme") {
            inTheme = true;
        } else if (inTheme && name == u"titleLayout") {
            const QString layout = xml.readElementText().toUpper();
            look.buttons = 0;
            for (QChar c : layout)
                if (QStringLiteral("NDSIMC").contains(c)) ++look.buttons;
            found = true;
        } else if (inTheme && name == u"font") {
            inFont = xml.attributes().value(QStringLiteral("place")) == u"ActiveWindow";
        } else if (inFont && name == u"name") {
            font.setFamily(xml.readElementText().trimmed());
            found = named = true;
        } else if (inFont && name == u"size") {
            bool ok = false;
            const double points = xml.readElementText().trimmed().toDouble(&ok);
            if (ok && points > 0) font.setPointSizeF(points);
        } else if (inFont && name == u"weight") {
            font.setBold(xml.readElementText().trimmed().compare(u"bold", Qt::CaseInsensitive) == 0);
        } else if (inFont && name == u"slant") {
            font.setItalic(xml.readElementText().trimmed().compare(u"normal", Qt::CaseInsensitive) != 0);
        }
    }
    if (found) look.font = font;
    if (namesFont != nullptr) *namesFont = named && found && !xml.hasError();
    return found && !xml.hasError();
}

// The user's configuration folder, then the system's (XDG_CONFIG_HOME, XDG_CONFIG_DIRS).
QStringList ConfigDirs() {
    QStringList dirs;
    const QString home = qEnvironmentVariable("XDG_CONFIG_HOME");
    dirs << (home.isEmpty() ? QDir::homePath() + QStringLiteral("/.config") : home);
    const QString system = qEnvironmentVariable("XDG_CONFIG_DIRS");
    for (const QString& dir : (system.isEmpty() ? QStringLiteral("/etc/xdg") : system).split(u':', Qt::SkipEmptyParts))
        dirs << dir;
    return dirs;
}

}  // namespace

TitleBarLook TitleBarLookIn(const QStringList& configDirs) {
    TitleBarLook look{.font = QFontDatabase::systemFont(QFontDatabase::TitleFont)};
    for (const QString& dir : configDirs) {
        TitleBarLook candidate = look;
        if (ReadOpenboxTheme(dir + QStringLiteral("/openbox/rc.xml"), candidate)) return candidate;
    }
    return look;
}

TitleBarLook CurrentTitleBarLook() { return TitleBarLookIn(ConfigDirs()); }

std::optional<QFont> TitleFontInSettings() {
    for (const QString& dir : ConfigDirs()) {
        TitleBarLook look;
        bool named = false;
        if (ReadOpenboxTheme(dir + QStringLiteral("/openbox/rc.xml"), look, &named))
            return named ? std::optional(look.font) : std::nullopt;
    }
    return std::nullopt;
}

int ClientWidthForCaption(const TitleBarLook& look, const QString& caption, int frameTop) {
    const QFontMetrics metrics(look.font);
    // The bar is at least as high as its text; each button takes about a square of it, the caption's own
    // margins about two more.
    const int bar = std::max(frameTop, metrics.height() + 4);
    return metrics.horizontalAdvance(caption) + (look.buttons + 2) * bar;
}

}  // namespace toolkit
