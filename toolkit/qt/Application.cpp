// The application object: forms, the program's own notion of the current form, the guard, the loop's end.
#include "Application.h"

#include "Accessibility.h"
#include "FontSet.h"
#include "Form.h"
#include "InputGate.h"
#include "Keyboard.h"
#include "Style.h"
#include "TitleBar.h"

#include <unistd.h>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPixmapCache>
#include <QThread>
#include <QTimer>
#include <QTranslator>
#include <algorithm>
#include <cstdio>
#include <exception>

namespace toolkit {
namespace {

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

// What the error box tells the user: what happened and what to do; the technical detail on a line of its own.
QString FailureText(const QString& detail) {
    return QStringLiteral(
               "Программа не смогла выполнить это действие из-за внутренней ошибки. "
               "Работу можно продолжить; если ошибка повторяется, перезапустите программу.\n"
               "Подробности: ") +
           detail;
}

}  // namespace

Application* Application::instance_ = nullptr;

FontNeeds Application::ProgramFontNeeds(const QString& language) {
    const std::optional<QFont> title = TitleFontInSettings();
    return {.families = {FamilyOf(Font::Face::MSSansSerif), FamilyOf(Font::Face::TimesNewRoman)},
            .requested = {title ? FontRequest{title->family(), title->weight(), title->italic()} : FontRequest{}},
            .language = language};
}

Application::Application(int& argc, char** argv, FontChoice fonts) {
    instance_ = this;
    StayOnAccessibilityBus();
    // The font set is chosen before Qt's font database exists, and depends on the translation's language.
    std::unique_ptr<QTranslator> translator = LoadQtTranslation();
    FontNeeds needs = ProgramFontNeeds(translator != nullptr ? translator->language() : QString());
    const bool narrowed = fonts == FontChoice::Reachable && NarrowFontSet(needs);
    qt_ = std::make_unique<QApplication>(argc, argv);
    turns_ = std::make_unique<QObject>();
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
    InstallAccessibleInterfaces();
    // The program decides itself when it ends (see FormHidden and Terminate).
    QApplication::setQuitOnLastWindowClosed(false);
    InstallFontSubstitutes();
    // The style keeps every button face it draws; each window's buttons have faces of their own, so the
    // cache would hold all fifteen windows' worth. A window's own faces fit well within this.
    QPixmapCache::setCacheLimit(256);  // KiB
    QApplication::setFont(DefaultFont().ToQFont());
    keyboard_ = std::make_unique<Keyboard>();
    qt_->installEventFilter(keyboard_.get());
    // Installed last, so it sees every event first: no rule of the keyboard acts on a form that has left.
    inputGate_ = std::make_unique<InputGate>();
    qt_->installEventFilter(inputGate_.get());
    QObject::connect(qt_.get(), &QApplication::focusChanged, [](QWidget*, QWidget* now) {
        if (now == nullptr) return;
        if (auto* form = qobject_cast<Form*>(now->window())) form->RememberFocus(now);
    });
}

Application::~Application() {
    // Forms live until the process ends; they go before the Qt application object.
    DiscardForms();
    terminating_ = true;
    turns_.reset();
    inputGate_.reset();
    keyboard_.reset();
    qt_.reset();
    instance_ = nullptr;
}

Application& Application::Instance() { return *instance_; }

void Application::DiscardForms() {
    terminating_ = true;  // nothing reacts to the forms' going: no activation, no end of the program
    const std::vector<Form*> forms = forms_;
    for (auto it = forms.rbegin(); it != forms.rend(); ++it) delete *it;
    for (const std::function<void()>& forget : forget_) forget();
    forget_.clear();
    creation_.clear();
    created_ = 0;
    turns_ = std::make_unique<QObject>();  // what was queued for the old forms never runs
    framePainted_ = creationScheduled_ = releaseScheduled_ = false;
    frameMargins_ = {};
    terminating_ = false;
}

void Application::Register(Form* form) {
    forms_.push_back(form);
    zOrder_.push_back(form);
}

void Application::Unregister(Form* form) {
    forms_.erase(std::remove(forms_.begin(), forms_.end(), form), forms_.end());
    zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), form), zOrder_.end());
    if (current_ == form) current_ = nullptr;
}

std::size_t Application::Enqueue(std::function<void()> create) {
    creation_.push_back(std::move(create));
    const std::size_t position = creation_.size();
    // The main form is needed at once; a form asked for after the first frame waits one turn.
    if (position == 1) {
        CreateThrough(position);
    } else if (framePainted_) {
        ScheduleWaitingForm();
    }
    return position;
}

void Application::CreateThrough(std::size_t position) {
    Application* app = instance_;
    if (app == nullptr) return;
    while (app->created_ < position && app->created_ < app->creation_.size()) {
        // Counted first: a constructor that reads a later reference creates the forms in between, in order.
        const std::function<void()> create = app->creation_[app->created_++];
        create();
    }
}

void Application::FramePainted() {
    // Hidden forms give back their pixels only after this frame, so that it never waits on that. Every
    // frame schedules it: a successor is shown before its predecessor hides, and may paint at once.
    if (!releaseScheduled_) {
        releaseScheduled_ = true;
        QTimer::singleShot(0, turns_.get(), [this] {
            releaseScheduled_ = false;
            for (Form* form : forms_) form->ReleaseHiddenFrame();
        });
    }
    if (framePainted_) return;
    framePainted_ = true;
    ScheduleWaitingForm();
}

void Application::ScheduleWaitingForm() {
    if (creationScheduled_ || created_ >= creation_.size()) return;
    creationScheduled_ = true;
    // One form per turn: input that comes meanwhile waits for one form at most.
    QTimer::singleShot(0, turns_.get(), [this] {
        creationScheduled_ = false;
        if (terminating_) return;
        CreateThrough(created_ + 1);
        ScheduleWaitingForm();
    });
}

int Application::Run() {
    if (Form* main = MainForm()) main->Show();
    if (terminating_) return 0;
    const int status = QApplication::exec();
    // Qt 6.8 and 6.11 can hang for good at exit on Wayland: ~QWaylandDisplay waits for its event thread, which
    // waits in wl_display_read_events (seen on a loaded machine; Qt 6.4 ends). The run is over and nothing is
    // left to write, so there the process ends here, without Qt's teardown of the display.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        std::fflush(nullptr);
        _exit(status);
    }
#endif
    return status;
}

void Application::Terminate() {
    if (terminating_) return;
    terminating_ = true;
    // With no loop running (before Run, or a test driving the forms directly) there is nothing to end, and
    // Qt would keep the request and end the next loop at once: a notice box's, after a fresh start.
    if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}

void Application::Invoke(const std::function<void()>& handler, OnFailure onFailure) const {
    if (!handler) return;
    QString detail;
    try {
        handler();
        return;
    } catch (const std::exception& failure) {
        detail = QString::fromUtf8(failure.what());
    } catch (...) {
        detail = QStringLiteral("исключение неизвестного типа");
    }
    if (onFailure == OnFailure::Report) {
        ShowError(FailureText(detail));
    } else if (droppedFailures_) {
        droppedFailures_(detail);
    }
}

std::function<void(const QString&)> Application::WatchDroppedFailures(std::function<void(const QString&)> watcher) {
    std::swap(watcher, droppedFailures_);
    return watcher;
}

void Application::ShowError(const QString& message) const {
    try {
        QMessageBox box(QMessageBox::Critical, title_, message, QMessageBox::Ok, current_);
        NameNoticeIcon(&box);
        box.exec();
    } catch (...) {
        // Nothing sensible is left to tell; the program goes on.
    }
}

void Application::MakeCurrent(Form* form) {
    if (terminating_ || form == current_ || !form->isVisible()) return;
    current_ = form;
    zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), form), zOrder_.end());
    zOrder_.insert(zOrder_.begin(), form);
    form->BecameCurrent();
}

void Application::FormHidden(Form* form) {
    if (terminating_) return;
    if (form == current_) {
        current_ = nullptr;
        // The platform may not activate the next window itself; the program's own z-order decides.
        auto next =
            std::find_if(zOrder_.begin(), zOrder_.end(), [form](Form* f) { return f != form && f->isVisible(); });
        if (next != zOrder_.end()) {
            Form* below = *next;
            below->raise();
            below->activateWindow();
            MakeCurrent(below);
        }
    }
    // A process with no window on screen is lost to the user: it ends.
    if (std::none_of(forms_.begin(), forms_.end(), [](Form* f) { return f->isVisible(); })) Terminate();
}

}  // namespace toolkit
