// The application's platform-free part: the creation order, the current form and its activation, the guard.
#include "Application.h"

#include "Form.h"

#include <algorithm>
#include <exception>

namespace toolkit {
namespace {

// What the error box tells the user: what happened and what to do; the technical detail on a line of its own.
std::string FailureText(const std::string& detail) {
    return "Программа не смогла выполнить это действие из-за внутренней ошибки. "
           "Работу можно продолжить; если ошибка повторяется, перезапустите программу.\n"
           "Подробности: " +
           detail;
}

}  // namespace

Application* Application::instance_ = nullptr;

Application& Application::Instance() { return *instance_; }

void Application::DiscardForms() {
    terminating_ = true;  // nothing reacts to the forms' going: no activation, no end of the program
    const std::vector<Form*> forms = forms_;
    for (auto it = forms.rbegin(); it != forms.rend(); ++it) delete *it;
    for (const std::function<void()>& forget : forget_) forget();
    forget_.clear();
    creation_.clear();
    created_ = 0;
    ForgetLater();  // what was queued for the old forms never runs
    framePainted_ = creationScheduled_ = releaseScheduled_ = false;
    successor_ = nullptr;
    lastInputFor_ = nullptr;
    classic_ = false;  // the next forms decide afresh, on the desktop as it is then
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
    if (lastInputFor_ == form) lastInputFor_ = nullptr;
    if (successor_ == form) successor_ = nullptr;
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
        Later([this] {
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
    Later([this] {
        creationScheduled_ = false;
        if (terminating_) return;
        CreateThrough(created_ + 1);
        ScheduleWaitingForm();
    });
}

void Application::Invoke(const std::function<void()>& handler, OnFailure onFailure) const {
    if (!handler) return;
    std::string detail;
    try {
        handler();
        return;
    } catch (const std::exception& failure) {
        detail = failure.what();
    } catch (...) {
        detail = "исключение неизвестного типа";
    }
    if (onFailure == OnFailure::Report) {
        ShowError(FailureText(detail));
    } else if (droppedFailures_) {
        droppedFailures_(detail);
    }
}

std::function<void(const std::string&)> Application::WatchDroppedFailures(
    std::function<void(const std::string&)> watcher) {
    std::swap(watcher, droppedFailures_);
    return watcher;
}

void Application::MakeCurrent(Form* form) {
    if (terminating_ || form == current_ || !form->OnScreen()) return;
    current_ = form;
    zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), form), zOrder_.end());
    zOrder_.insert(zOrder_.begin(), form);
    form->BecameCurrent();
}

bool Application::AssistiveTechnologyListening() const {
    return assumedAssistiveTechnology_ ? *assumedAssistiveTechnology_ : PlatformAssistiveTechnology();
}

void Application::SettleColours(Form* form) {
    if (classic_) return;
    const std::vector<rules::TextOnGround> texts = form->TextsOnGrounds();
    if (!rules::NeedsClassicScheme(texts, [this](Colour colour) { return DesktopColour(colour); })) return;
    classic_ = true;
    for (Form* other : forms_)
        if (other != form) other->ApplyColours();
}

bool Application::FormTakesInput(Form* form, rules::Input input) {
    input.form = form;
    input.formOnScreen = form->OnScreen();
    const bool taken = inputGate_.FormTakesInput(input, ModalBoxUp());
    // The user's own press or key: any activation from now on is the user's.
    if (taken && (input.kind == rules::InputKind::Press || input.kind == rules::InputKind::Key)) {
        successor_ = nullptr;
        lastInputFor_ = form;
    }
    return taken;
}

bool Application::PlatformActivated(Form* form, bool byClick) {
    // The window manager's answer comes at once, perhaps in more than one step; an activation later than
    // this, with no press or key of the user's meanwhile, is taken as the user's own. So is one by a click,
    // which activates the form it is on before the program sees the press.
    constexpr std::chrono::seconds kAnswerWithin{2};
    if (byClick) successor_ = nullptr;
    if (successor_ != nullptr && form != successor_ && successor_->OnScreen() && !terminating_ &&
        std::chrono::steady_clock::now() - successorSince_ < kAnswerWithin) {
        successor_->BringToFront();
        return false;
    }
    MakeCurrent(form);
    return true;
}

Application::ModalBox::ModalBox() : owner_(Instance().CurrentForm()) {
    Application& app = Instance();
    // Every form, not only the box's owner: a click on another form would act behind the box. The box
    // itself keeps its owner, the current form, from input, and gives it back before it goes, so that the
    // window system activates the owner again and not some other form.
    if (app.modalBoxes_++ == 0)
        for (Form* form : app.forms_)
            if (form != owner_) form->SetTakesInput(false);
}

Application::ModalBox::~ModalBox() {
    Application& app = Instance();
    if (--app.modalBoxes_ > 0) return;
    for (Form* form : app.forms_)
        if (form != owner_) form->SetTakesInput(true);
    // The box's owner was current all along: no handler runs, it only gets the keyboard back, and keeps it
    // against what the window system does as the box goes.
    if (owner_ != nullptr && owner_ == app.current_ && owner_->OnScreen() && !app.terminating_) {
        app.successor_ = owner_;
        app.successorSince_ = std::chrono::steady_clock::now();
        owner_->BringToFront();
    }
}

void Application::FormHidden(Form* form) {
    if (terminating_) return;
    if (form != current_ && current_ != nullptr && current_->OnScreen()) {
        // A successor shown before its predecessor hides stays active: the platform (or the window manager)
        // hands the activation of a hidden window to the window it had active before, which may be any form.
        successor_ = current_;
        successorSince_ = std::chrono::steady_clock::now();
        current_->BringToFront();
    } else if (form == current_) {
        current_ = nullptr;
        // The platform may not activate the next window itself; the program's own z-order decides.
        auto next =
            std::find_if(zOrder_.begin(), zOrder_.end(), [form](Form* f) { return f != form && f->OnScreen(); });
        if (next != zOrder_.end()) {
            Form* below = *next;
            below->BringToFront();
            MakeCurrent(below);
        }
    }
    // Keys the user typed on into the form that is leaving were meant for it, not for the form that takes the
    // keyboard next (a burst of Enters on Next would press the next question's buttons). Last, once the hold
    // above stands: taking them out of the queue may deliver the platform's activation messages meanwhile.
    if (form == lastInputFor_) DropQueuedKeys();
    // A process with no window on screen is lost to the user: it ends.
    if (std::none_of(forms_.begin(), forms_.end(), [](Form* f) { return f->OnScreen(); })) Terminate();
}

}  // namespace toolkit
