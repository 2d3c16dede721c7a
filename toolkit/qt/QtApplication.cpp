// The application's Qt part: Qt's application object, its translation, fonts and filters, the loop and its end.
#include "Application.h"

#include "AccessibleInterfaces.h"
#include "FontSet.h"
#include "FormWidget.h"
#include "InputFilter.h"
#include "KeyFilter.h"
#include "Native.h"
#include "Palette.h"
#include "QtApplication.h"
#include "TitleBar.h"
#include "Widgets.h"

#include <langinfo.h>
#include <strings.h>
#include <unistd.h>
#include <QAccessible>
#include <QApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPixmapCache>
#include <QThread>
#include <QTimer>
#include <QTranslator>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace toolkit {

struct Application::Platform {
    std::unique_ptr<QApplication> qt;
    std::unique_ptr<QObject> turns;  // the context of the work queued for later turns of the loop
    std::unique_ptr<QObject> keyboard;
    std::unique_ptr<QObject> inputGate;
};

namespace {

bool CharacterSetIsUtf8() {
    const char* set = nl_langinfo(CODESET);
    return strcasecmp(set, "UTF-8") == 0 || strcasecmp(set, "utf8") == 0;
}

// LC_ALL overrides every category: where it is set, its locale moves to LANG, which every category not
// named on its own then takes, and the categories named on their own go (LC_ALL overrode them).
void SetCharacterSetOnly(const std::string& locale) {
    if (const char* all = std::getenv("LC_ALL"); all != nullptr && *all != '\0') {
        setenv("LANG", std::string(all).c_str(), 1);
        std::vector<std::string> named;
        for (char** variable = environ; *variable != nullptr; ++variable)
            if (std::strncmp(*variable, "LC_", 3) == 0) named.emplace_back(*variable, std::strcspn(*variable, "="));
        for (const std::string& variable : named) unsetenv(variable.c_str());
    }
    setenv("LC_CTYPE", locale.c_str(), 1);
}

// Qt works in UTF-8 only. Where the user's locale has another character set (no LANG at all, as on a minimal
// system or in a container, or LANG=C), Qt takes a UTF-8 character set itself but writes a warning to
// standard error first. The program takes the same one before Qt looks, through the environment that Qt
// reads (and the programs it opens inherit); the language and the rest of the locale stay as they were.
void TakeUtf8CharacterSet() {
    if (std::setlocale(LC_ALL, "") == nullptr || CharacterSetIsUtf8()) return;
    std::string name = std::setlocale(LC_CTYPE, nullptr);
    name = name.substr(0, name.find_first_of(".@"));
    for (const std::string& candidate : {name + ".UTF-8", std::string("C.UTF-8"), std::string("C.utf8")}) {
        if (std::setlocale(LC_CTYPE, candidate.c_str()) == nullptr || !CharacterSetIsUtf8()) continue;
        SetCharacterSetOnly(candidate);
        return;
    }
}

// Qt's own strings (a scroll bar's menu, the error box's button) in the user's language, from the
// translations Debian installs with Qt; none where Qt's English is the user's language.
std::unique_ptr<QTranslator> LoadQtTranslation() {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr;
    return translator;
}

// The windows keep their left-to-right layout in every language.
void InstallQtTranslation(std::unique_ptr<QTranslator> translator) {
    if (translator == nullptr) return;
    const Qt::LayoutDirection direction = QGuiApplication::layoutDirection();  // right to left only by -reverse
    translator->setParent(QCoreApplication::instance());
    QCoreApplication::installTranslator(translator.release());
    QGuiApplication::setLayoutDirection(direction);
}

}  // namespace

FontNeeds qt::ProgramFontNeeds(const QString& language) {
    const std::optional<QFont> title = TitleFontInSettings();
    return {.families = {FamilyOf(Font::Face::MSSansSerif), FamilyOf(Font::Face::TimesNewRoman)},
            .requested = {title ? FontRequest{title->family(), title->weight(), title->italic()} : FontRequest{}},
            .language = language};
}

void Application::NameProgram(std::string_view name, std::string_view desktopId) {
    QCoreApplication::setApplicationName(qt::ToQt(name));
    QGuiApplication::setDesktopFileName(qt::ToQt(desktopId));
}

Application::Application(int& argc, char** argv, FontChoice fonts) : platform_(std::make_unique<Platform>()) {
    instance_ = this;
    TakeUtf8CharacterSet();
    qt::StayOnAccessibilityBus();
    // The font set is chosen before Qt's font database exists, and depends on the translation's language.
    std::unique_ptr<QTranslator> translator = LoadQtTranslation();
    FontNeeds needs = qt::ProgramFontNeeds(translator != nullptr ? translator->language() : QString());
    const bool narrowed = fonts == FontChoice::Reachable && NarrowFontSet(needs);
    platform_->qt = std::make_unique<QApplication>(argc, argv);
    platform_->turns = std::make_unique<QObject>();
    // Where the window manager's settings leave the caption font to Qt, a platform theme may name one of
    // its own; Qt's generic one names the desktop's default, which the set already holds.
    if (narrowed && needs.requested.front().family.isEmpty()) {
        const QFont themes = QFontDatabase::systemFont(QFontDatabase::TitleFont);
        if (themes.family() != DesktopDefaultFamily() || themes.weight() != QFont::Normal || themes.italic()) {
            needs.requested = {{themes.family(), themes.weight(), themes.italic()}};
            NarrowFontSet(needs);
        }
    }
    InstallQtTranslation(std::move(translator));
    qt::InstallAccessibleInterfaces();
    // The program decides itself when it ends (see FormHidden and Terminate).
    QApplication::setQuitOnLastWindowClosed(false);
    qt::InstallFontSubstitutes();
    // The style keeps every button face it draws; each window's buttons have faces of their own, so the
    // cache would hold all fifteen windows' worth. A window's own faces fit well within this.
    QPixmapCache::setCacheLimit(256);  // KiB
    QApplication::setFont(qt::ToQFont(DefaultFont()));
    platform_->keyboard = std::make_unique<qt::KeyFilter>();
    platform_->qt->installEventFilter(platform_->keyboard.get());
    // Installed last, so it sees every event first: no rule of the keyboard acts on a form that has left.
    platform_->inputGate = std::make_unique<qt::InputFilter>();
    platform_->qt->installEventFilter(platform_->inputGate.get());
    QObject::connect(platform_->qt.get(), &QApplication::focusChanged, [](QWidget*, QWidget* now) {
        if (now == nullptr) return;
        if (Form* form = qt::FormOf(now->window())) form->RememberFocus(qt::ControlOf(now));
    });
}

Application::~Application() {
    // Forms live until the process ends; they go before the Qt application object.
    DiscardForms();
    terminating_ = true;
    platform_->turns.reset();
    platform_->inputGate.reset();
    platform_->keyboard.reset();
    platform_->qt.reset();
    instance_ = nullptr;
}

void Application::SetIcon(std::string_view picture) {
    QApplication::setWindowIcon(QIcon(qt::DecodePicture(qt::PictureResource(picture))));
}

void Application::Later(std::function<void()> work) { QTimer::singleShot(0, platform_->turns.get(), std::move(work)); }

void Application::ForgetLater() { platform_->turns = std::make_unique<QObject>(); }

// Qt gives each key to the window that had the keyboard as it came, and the input gate drops those of a
// form that has left the screen: nothing is handed on.
void Application::DropQueuedKeys() {}

// Qt's accessibility is active once a screen reader has asked for the program's objects (on Linux, once the
// desktop's accessibility bus says one is enabled).
bool Application::PlatformAssistiveTechnology() { return QAccessible::isActive(); }

int Application::Run() {
    if (Form* main = MainForm()) main->Show();
    if (terminating_) return 0;
    const int status = QApplication::exec();
    // Qt can hang for good at exit on Wayland (6.4, 6.8 and 6.11 alike, on a loaded machine): ~QWaylandDisplay
    // waits for its event thread, which waits in wl_display_read_events. The run is over and nothing is left to
    // write, so there the process ends here, without Qt's teardown of the display.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        std::fflush(nullptr);
        _exit(status);
    }
    return status;
}

void Application::Terminate() {
    if (terminating_) return;
    terminating_ = true;
    // With no loop running (before Run, or a test driving the forms directly) there is nothing to end, and
    // Qt would keep the request and end the next loop at once: a notice box's, after a fresh start.
    if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}

Rgb Application::DesktopColour(Colour colour) const { return qt::FromQt(qt::Resolve(colour, QApplication::palette())); }

void Application::ShowError(const std::string& message) const {
    try {
        QMessageBox box(QMessageBox::Critical, qt::ToQt(title_), qt::ToQt(message), QMessageBox::Ok,
                        qt::Widget(current_));
        qt::NameNoticeIcon(&box);
        const ModalBox modal;
        box.exec();
    } catch (...) {  // NOLINT(bugprone-empty-catch): the error box itself failed
        // Nothing sensible is left to tell; the program goes on.
    }
}

}  // namespace toolkit
