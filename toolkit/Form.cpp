// A form's showing, activation and closing as the design has them, over the backend's primitives.
#include "Form.h"

#include "Application.h"

namespace toolkit {

void Form::Show() {
    Application& app = Application::Instance();
    if (!OnScreen()) {
        app.Invoke(onShow_, OnFailure::Report);
        if (!coloursSeen_) {
            coloursSeen_ = true;
            app.SettleColours(this);
        }
        Present();
    }
    BringToFront();
    app.MakeCurrent(this);
}

void Form::BecameCurrent() {
    if (!RestoreFocus()) FocusFirstTabStop();
    Application::Instance().Invoke(onActivate_, OnFailure::Report);
}

bool Form::ClassicColours() const { return Application::Instance().ClassicColours(); }

std::vector<rules::TextOnGround> Form::TextsOnGrounds() const {
    std::vector<rules::TextOnGround> texts;
    const std::function<void(const Component*, Colour)> walk = [&](const Component* container, Colour ground) {
        for (const Component* part : container->Owned()) {
            const auto* control = dynamic_cast<const Control*>(part);
            if (control == nullptr) continue;
            if (control->TextColour()) texts.push_back({*control->TextColour(), ground});
            const auto* panel = dynamic_cast<const Panel*>(control);
            walk(control, panel != nullptr ? panel->Background() : ground);
        }
    };
    walk(this, def_.colour);
    return texts;
}

void Form::Close() {
    Application& app = Application::Instance();
    if (this == app.MainForm()) app.Terminate();
    Hide();
}

}  // namespace toolkit
