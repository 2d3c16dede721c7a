// The application object: title, the forms in creation order, the current form, the event loop and its end.
#pragma once

#include "Geometry.h"
#include "Style.h"
#include "rules/InputGate.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace toolkit {

class Form;
template <class T>
class FormRef;

// What a handler's failure leads to: the standard error box, or nothing at all.
enum class OnFailure { Report, Drop };

// Which fonts the platform's text layout is built from: the faces the program can reach of the desktop's
// fonts, or every font the desktop has (to compare the two). A platform without the choice ignores it.
enum class FontChoice { Reachable, Desktop };

class Application {
public:
    Application(int& argc, char** argv, FontChoice fonts = FontChoice::Reachable);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application& Instance();
    // Before the application object exists: the names the desktop knows the program by.
    static void NameProgram(std::string_view name, std::string_view desktopId);

    void SetTitle(std::string title) { title_ = std::move(title); }
    const std::string& Title() const { return title_; }
    // The windows' icon, a picture built into the program (see Image).
    void SetIcon(std::string_view picture);

    // Creates a form of class T (constructed from `args`) and sets the program-wide reference; forms
    // register themselves in creation order and the first is the main form. Only the first is created at
    // once: the others wait in their order until the program's first frame is on screen, and are then
    // created one per turn of the loop, so that the first frame comes as early as it can. Reading a
    // reference creates its form on the spot, and every form before it, so the order never changes.
    template <class T, class... Args>
    void CreateForm(FormRef<T>& reference, Args... args);
    // Creates the waiting forms up to and including the one at `position` (1 is the first) in creation
    // order; nothing once the application is gone.
    static void CreateThrough(std::size_t position);

    // Shows the main form and runs the loop; returns the exit code (0).
    int Run();
    // Ends the loop once the running handler has returned; nothing of the program runs after this.
    void Terminate();
    bool Terminating() const { return terminating_; }

    Form* MainForm() const { return forms_.empty() ? nullptr : forms_.front(); }
    Form* CurrentForm() const { return current_; }
    const std::vector<Form*>& Forms() const { return forms_; }

    // Runs a handler inside the guard: no failure ever reaches the platform.
    void Invoke(const std::function<void()>& handler, OnFailure onFailure) const;
    // The standard error box, captioned with the title.
    void ShowError(const std::string& message) const;

    // Held by a backend round its modal box (the notice, the error box), which the current form owns: no form
    // of the program takes input meanwhile, and the current form is active again once the box is gone.
    class ModalBox {
    public:
        ModalBox();
        ~ModalBox();
        ModalBox(const ModalBox&) = delete;
        ModalBox& operator=(const ModalBox&) = delete;

    private:
        Form* owner_;  // the current form as the box comes up
    };
    bool ModalBoxUp() const { return modalBoxes_ > 0; }
    // Asked by a backend for each piece of input for a form before anything handles it (rules/InputGate.h);
    // the backend fills in what its platform knows of the input, the form and its place on screen come here.
    bool FormTakesInput(Form* form, rules::Input input);

    // Whether the program's forms draw in the design's light scheme (rules/Colours.h); a colour of the
    // definitions as this desktop shows it (the backend's).
    bool ClassicColours() const { return classic_; }
    Rgb DesktopColour(Colour colour) const;
    // A form about to come on screen the first time: its texts decide too; once the light scheme is taken,
    // the forms already shown take it with it.
    void SettleColours(Form* form);

    // Whether assistive technology (a screen reader) listens to the program: the platform's answer, unless a
    // test assumes one in its place (TestSeams.h).
    bool AssistiveTechnologyListening() const;

    // Window frames as the desktop draws them; learnt from the first form that is shown.
    Margins FrameMargins() const { return frameMargins_; }
    void LearnFrameMargins(const Margins& margins) { frameMargins_ = margins; }

    // Called by a backend when the platform has activated a form, `byClick` where a click of the user's on it
    // did. False where that is the platform's answer to the program's hiding a form whose successor it had
    // made current (a window manager hands the focus of a hidden window to the one it had before): the
    // successor is activated again and stays current.
    bool PlatformActivated(Form* form, bool byClick);

    // Called by forms.
    void Register(Form* form);
    void Unregister(Form* form);
    void MakeCurrent(Form* form);
    void FormHidden(Form* form);
    void FramePainted();

    // The backend's own state.
    struct Platform;
    Platform& Native() const { return *platform_; }

private:
    friend struct TestSeams;  // the tests' entry points (TestSeams.h)
    void AssumeAssistiveTechnology(std::optional<bool> listening) { assumedAssistiveTechnology_ = listening; }
    // Every form deleted and every reference forgotten; also at the application's end.
    void DiscardForms();
    std::function<void(const std::string&)> WatchDroppedFailures(std::function<void(const std::string&)> watcher);

    std::size_t Enqueue(std::function<void()> create);
    void ScheduleWaitingForm();
    // Runs `work` on a later turn of the loop, unless the forms are discarded before (the backend's).
    void Later(std::function<void()> work);
    void ForgetLater();
    // Drops the keys the platform holds queued for the program and has not yet given a window (the backend's).
    void DropQueuedKeys();
    // The platform's answer to AssistiveTechnologyListening (the backend's).
    static bool PlatformAssistiveTechnology();

    std::unique_ptr<Platform> platform_;
    std::string title_;
    std::vector<Form*> forms_;
    std::vector<Form*> zOrder_;  // most recently current first
    Form* current_ = nullptr;
    Form* lastInputFor_ = nullptr;  // the form the user's last press or key went to
    bool terminating_ = false;
    Margins frameMargins_;
    std::vector<std::function<void()>> creation_;  // every form asked for, in creation order
    std::vector<std::function<void()>> forget_;    // sets each of their references back to none
    std::size_t created_ = 0;                      // how many of them exist
    bool framePainted_ = false;                    // by any form: the main form may leave before it paints
    bool creationScheduled_ = false;
    bool releaseScheduled_ = false;
    std::function<void(const std::string&)> droppedFailures_;
    rules::InputGate inputGate_;
    int modalBoxes_ = 0;
    // Made current by the program in place of a form it hid, or again after a box: it stays active against
    // the platform's immediate answers to that, until the user acts.
    Form* successor_ = nullptr;
    std::chrono::steady_clock::time_point successorSince_;
    bool classic_ = false;
    std::optional<bool> assumedAssistiveTechnology_;
    static Application* instance_;
};

// A program-wide reference to a form, named like the form. Reading it gives the form, created on the spot
// (after every form before it) if it was still waiting.
template <class T>
class FormRef {
public:
    constexpr FormRef() = default;
    FormRef(const FormRef&) = delete;
    FormRef& operator=(const FormRef&) = delete;

    T* Get() const {
        if (form_ == nullptr && position_ != 0) Application::CreateThrough(position_);
        return form_;
    }
    T* operator->() const { return Get(); }
    operator T*() const { return Get(); }  // implicit: stands for the form wherever a pointer is wanted

private:
    friend class Application;
    T* form_ = nullptr;
    std::size_t position_ = 0;  // place in the creation order; 0 until it is asked for
};

template <class T, class... Args>
void Application::CreateForm(FormRef<T>& reference, Args... args) {
    forget_.push_back([&reference] {
        reference.form_ = nullptr;
        reference.position_ = 0;
    });
    reference.position_ = Enqueue([&reference, args...] { reference.form_ = new T(args...); });
}

}  // namespace toolkit
