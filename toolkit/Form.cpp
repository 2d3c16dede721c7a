// A form's showing, activation and closing as the design has them, over the backend's primitives.
#include "Form.h"

#include "Application.h"

namespace toolkit {

void Form::Show() {
    Application& app = Application::Instance();
    if (!OnScreen()) {
        app.Invoke(onShow_, OnFailure::Report);
        Present();
    }
    BringToFront();
    app.MakeCurrent(this);
}

void Form::BecameCurrent() {
    if (!RestoreFocus()) FocusFirstTabStop();
    Application::Instance().Invoke(onActivate_, OnFailure::Report);
}

void Form::Close() {
    Application& app = Application::Instance();
    if (this == app.MainForm()) app.Terminate();
    Hide();
}

}  // namespace toolkit
