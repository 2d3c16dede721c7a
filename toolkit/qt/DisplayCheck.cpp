// What the program says when Qt can reach no display, or loses it: one sentence and exit status 1.
#include "Platform.h"

#include <unistd.h>
#include <QMessageLogger>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace toolkit {
namespace {

struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};

std::mutex heldLock;
std::vector<HeldMessage> held;
std::string xDisplayArgument;  // -display NAME, which the X11 platform takes before DISPLAY
bool xDisplayGiven = false;

QString Quoted(const QString& name) { return QLatin1Char('"') + name + QLatin1Char('"'); }

QString XDisplay() {
    if (xDisplayGiven) return QString::fromLocal8Bit(xDisplayArgument.c_str());
    return qEnvironmentVariable("DISPLAY");
}

QString WaylandDisplay() {
    const QString name = qEnvironmentVariable("WAYLAND_DISPLAY");
    return name.isEmpty() ? QStringLiteral("wayland-0") : name;  // libwayland's own default
}

// What a platform plugin that Qt found but could not start failed to reach.
QString Unreached(const QString& plugin) {
    if (plugin == QLatin1String("xcb")) {
        const QString display = XDisplay();
        return display.isEmpty() ? QStringLiteral("an X display (DISPLAY is not set)")
                                 : QStringLiteral("the X display ") + Quoted(display);
    }
    if (plugin.startsWith(QLatin1String("wayland")))
        return QStringLiteral("the Wayland display ") + Quoted(WaylandDisplay());
    return QStringLiteral("the display of Qt's platform ") + Quoted(plugin);
}

// Reads Qt's own account of the plugins it tried and makes one sentence of it.
QString Sentence(const QString& fatal) {
    QStringList unreached;
    QStringList missing;
    bool xTried = false;
    static const QRegularExpression tried(QStringLiteral("Could not (find|load) the Qt platform plugin \"([^\"]*)\""));
    for (const HeldMessage& message : held) {
        const QRegularExpressionMatch match = tried.match(message.text);
        if (!match.hasMatch()) continue;
        const QString plugin = match.captured(2);
        if (match.captured(1) == QLatin1String("find")) {
            if (!missing.contains(Quoted(plugin))) missing << Quoted(plugin);
        } else if (!unreached.contains(Unreached(plugin))) {
            unreached << Unreached(plugin);
            xTried = xTried || plugin == QLatin1String("xcb");
        }
    }
    if (missing.isEmpty() && unreached.size() == 1 && xTried && XDisplay().isEmpty() &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return QStringLiteral("taviron needs a graphical display, and neither DISPLAY nor WAYLAND_DISPLAY is set.");
    if (missing.isEmpty() && unreached.isEmpty())
        return QStringLiteral("taviron could not open a display: ") + fatal.section(QLatin1Char('\n'), 0, 0).trimmed();

    QString sentence = QStringLiteral("taviron");
    if (!unreached.isEmpty()) sentence += QStringLiteral(" could not reach ") + unreached.join(QStringLiteral(" nor "));
    if (!missing.isEmpty()) {
        if (!unreached.isEmpty()) sentence += QStringLiteral(" and");
        sentence += QStringLiteral(" found no display platform named ") + missing.join(QStringLiteral(" or "));
        static const QRegularExpression available(QStringLiteral("Available platform plugins are: ([^\n]*)\\."));
        const QRegularExpressionMatch match = available.match(fatal);
        if (match.hasMatch()) sentence += QStringLiteral(" (Qt has ") + match.captured(1) + QLatin1Char(')');
    }
    return sentence + QLatin1Char('.');
}

QtMessageHandler qtHandler = nullptr;

// While the program runs: Qt's Wayland platform ends the process itself when the compositor goes away, with
// _exit(1) up to Qt 6.7 and _exit(-1), status 255, from 6.8 on. Its message comes first; the program says
// which display it lost and ends with the status it promises for a lost display, 1, on every Qt.
void WatchConnection(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (qtHandler != nullptr) qtHandler(type, context, text);
    if (type != QtDebugMsg && type != QtInfoMsg && text.startsWith(QLatin1String("The Wayland connection "))) {
        const QByteArray sentence =
            (QStringLiteral("taviron lost ") + Unreached(QStringLiteral("wayland")) + QStringLiteral(" and ends.\n"))
                .toLocal8Bit();
        std::fwrite(sentence.constData(), 1, static_cast<std::size_t>(sentence.size()), stderr);
        std::fflush(stderr);
        _exit(1);
    }
}

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    std::lock_guard<std::mutex> lock(heldLock);
    if (type == QtFatalMsg) {
        // Qt would abort right after this handler; nothing of the program exists yet that needs ending.
        const QByteArray sentence = Sentence(text).toLocal8Bit() + '\n';
        std::fwrite(sentence.constData(), 1, static_cast<std::size_t>(sentence.size()), stderr);
        std::fflush(stderr);
        _exit(1);
    }
    held.push_back({type, context.category != nullptr ? context.category : "", text});
}

}  // namespace

void WatchForUnreachableDisplay(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-display") == 0 || std::strcmp(argv[i], "--display") == 0) {
            xDisplayArgument = argv[i + 1];
            xDisplayGiven = true;
        }
    }
    qInstallMessageHandler(Hold);
}

void DisplayReached() {
    qInstallMessageHandler(nullptr);
    std::vector<HeldMessage> messages;
    {
        std::lock_guard<std::mutex> lock(heldLock);
        messages.swap(held);
    }
    for (const HeldMessage& message : messages) {
        const QMessageLogger logger(nullptr, 0, nullptr, message.category.empty() ? nullptr : message.category.c_str());
        const QByteArray text = message.text.toLocal8Bit();
        switch (message.type) {
        case QtDebugMsg:
            logger.debug("%s", text.constData());
            break;
        case QtInfoMsg:
            logger.info("%s", text.constData());
            break;
        case QtWarningMsg:
            logger.warning("%s", text.constData());
            break;
        default:
            logger.critical("%s", text.constData());
            break;
        }
    }
    qtHandler = qInstallMessageHandler(WatchConnection);  // Qt's own printing, which comes back
}

}  // namespace toolkit
