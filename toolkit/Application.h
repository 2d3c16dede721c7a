// The application object: title, the forms in creation order, the current form, the event loop and its end.
#pragma once

#include <QApplication>
#include <QMargins>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace toolkit {

class Form;

// What a handler's failure leads to: the standard error box, or nothing at all.
enum class OnFailure { Report, Drop };

class Application {
public:
    Application(int& argc, char** argv);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application& Instance();

    void SetTitle(const QString& title) { title_ = title; }
    const QString& Title() const { return title_; }

    // Creates a form of class T (forms register themselves in creation order) and sets the program-wide
    // reference. The first form created is the main form.
    template <class T>
    void CreateForm(T*& reference) {
        reference = new T();
    }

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
    void ShowError(const QString& message) const;

    // Window frames as the window manager draws them; learnt from the first form that is shown.
    QMargins FrameMargins() const { return frameMargins_; }
    void LearnFrameMargins(const QMargins& margins) { frameMargins_ = margins; }

    // Called by forms.
    void Register(Form* form);
    void Unregister(Form* form);
    void MakeCurrent(Form* form);
    void FormHidden(Form* form);

private:
    std::unique_ptr<QApplication> qt_;
    std::unique_ptr<QObject> keyboard_;
    std::unique_ptr<QObject> inputGate_;
    QString title_;
    std::vector<Form*> forms_;
    std::vector<Form*> zOrder_;  // most recently current first
    Form* current_ = nullptr;
    bool terminating_ = false;
    QMargins frameMargins_;
    static Application* instance_;
};

}  // namespace toolkit
