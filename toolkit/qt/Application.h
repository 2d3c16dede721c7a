// The application object: title, the forms in creation order, the current form, the event loop and its end.
#pragma once

#include "FontSet.h"

#include <QApplication>
#include <QMargins>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace toolkit {

class Form;
template <class T>
class FormRef;

// What a handler's failure leads to: the standard error box, or nothing at all.
enum class OnFailure { Report, Drop };

// What Qt's font database is built from: the faces the program can reach of the desktop's fonts (see
// FontSet.h), or every font the desktop has, as Qt builds it by itself (to compare the two).
enum class FontChoice { Reachable, Desktop };

class Application {
public:
    Application(int& argc, char** argv, FontChoice fonts = FontChoice::Reachable);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application& Instance();
    // What the program draws text with, Qt's strings being in `language`: the windows' two families (the
    // first is the application font, which draws Qt's strings too) and the window manager's caption font,
    // which the notice box measures.
    static FontNeeds ProgramFontNeeds(const QString& language);

    void SetTitle(const QString& title) { title_ = title; }
    const QString& Title() const { return title_; }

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

    // Runs a handler inside the guard: no failure ever reaches Qt.
    void Invoke(const std::function<void()>& handler, OnFailure onFailure) const;
    // Told the detail of every failure that OnFailure::Drop keeps from the user; the tests install one that
    // fails the running test, so that a real fault in a dropped handler is seen. Returns the one before.
    std::function<void(const QString&)> WatchDroppedFailures(std::function<void(const QString&)> watcher);
    void ShowError(const QString& message) const;

    // Window frames as the window manager draws them; learnt from the first form that is shown.
    QMargins FrameMargins() const { return frameMargins_; }
    void LearnFrameMargins(const QMargins& margins) { frameMargins_ = margins; }

    // Called by forms.
    void Register(Form* form);
    void Unregister(Form* form);
    void MakeCurrent(Form* form);
    void FormHidden(Form* form);
    void FramePainted();

    // Deletes every form, forgets every reference and the frames learnt, and takes back an end asked for:
    // the application as it was before its first form, for a fresh start within one process (the tests).
    void DiscardForms();

private:
    std::size_t Enqueue(std::function<void()> create);
    void ScheduleWaitingForm();

    std::unique_ptr<QApplication> qt_;
    std::unique_ptr<QObject> turns_;  // the context of the work queued for later turns of the loop
    std::unique_ptr<QObject> keyboard_;
    std::unique_ptr<QObject> inputGate_;
    QString title_;
    std::vector<Form*> forms_;
    std::vector<Form*> zOrder_;  // most recently current first
    Form* current_ = nullptr;
    bool terminating_ = false;
    QMargins frameMargins_;
    std::vector<std::function<void()>> creation_;  // every form asked for, in creation order
    std::vector<std::function<void()>> forget_;    // sets each of their references back to none
    std::size_t created_ = 0;                      // how many of them exist
    bool framePainted_ = false;                    // by any form: the main form may leave before it paints
    bool creationScheduled_ = false;
    bool releaseScheduled_ = false;
    std::function<void(const QString&)> droppedFailures_;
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
