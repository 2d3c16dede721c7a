// A form's showing, activation, closing, keys and focus as the design has them, over the backend's primitives.
#include "Form.h"

#include "Accessibility.h"
#include "Application.h"
#include "rules/Spoken.h"

#include <algorithm>
#include <optional>

namespace toolkit {
namespace {

// On screen whenever its form is: neither it nor a container up to the form hidden.
bool Usable(const Control* control) {
    for (const Control* up = control; up != nullptr && up->Parent() != nullptr; up = up->Parent())
        if (!up->Visible()) return false;
    return true;
}

bool IsTabStop(const Control* control) {
    const auto* option = dynamic_cast<const RadioButton*>(control);
    return Usable(control) && rules::IsTabStop(control->KeyKind(), option != nullptr && option->Checked());
}

// A text of blanks says nothing: the arrows pass over it.
bool BlankText(const Control* control) {
    const auto* text = dynamic_cast<const TextControl*>(control);
    return text != nullptr && rules::BlankOnly(text->Text());
}

// The windowed controls under a container in tab order, each container followed by its own.
void CollectTabOrder(const Control* container, std::vector<Control*>& out) {
    for (Control* control : container->TabOrder()) {
        out.push_back(control);
        CollectTabOrder(control, out);
    }
}

// The first control after the one at `at` (before it, going back) that `accept` takes, wrapping round.
template <class Accept>
Control* NextInCycle(const std::vector<Control*>& controls, std::size_t at, bool forward, Accept accept) {
    const std::optional<std::size_t> next = rules::NextInCycle(
        controls.size(), at, forward, [&](std::size_t i) { return accept(static_cast<const Control*>(controls[i])); });
    return next ? controls[*next] : nullptr;
}

// Where assistive technology listens, the arrow keys on a container read item by item step through its items
// (true) before they move on, which they do past either end (false); for everyone else they move on at once.
bool ReadingItems(const Control* control) {
    return control->ReadsItemByItem() && Application::Instance().AssistiveTechnologyListening();
}

bool StepThroughItems(Control* container, bool forward) {
    if (!ReadingItems(container)) return false;
    container->SetCurrentItem(rules::NextItem(ItemsOf(container).size(), container->CurrentItem(), forward));
    return container->CurrentItem().has_value();
}

// The arrow keys have just brought the focus onto the control: its first item going forward, its last going back.
void EnterItems(Control* control, bool forward) {
    if (ReadingItems(control)) control->SetCurrentItem(rules::NextItem(ItemsOf(control).size(), std::nullopt, forward));
}

}  // namespace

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
    TakeFocus();
    Application::Instance().Invoke(onActivate_, OnFailure::Report);
}

bool Form::KeyPressed(Control* focused, rules::Key key, bool shift, bool otherModifiers, bool autoRepeat) {
    switch (rules::RuleFor(key, shift, otherModifiers)) {
    case rules::KeyRule::Platform:
        return false;
    case rules::KeyRule::NextTabStop:
        FocusNextTabStop(focused, true);
        return true;
    case rules::KeyRule::PreviousTabStop:
        FocusNextTabStop(focused, false);
        return true;
    case rules::KeyRule::NextSibling:
        FocusSibling(focused, true);
        return true;
    case rules::KeyRule::PreviousSibling:
        FocusSibling(focused, false);
        return true;
    case rules::KeyRule::Press:
        if (!autoRepeat) Press(focused);
        return true;
    case rules::KeyRule::Nothing:
        return true;
    }
    return false;
}

void Form::Press(Control* focused) {
    if (focused != nullptr && focused->KeyKind() == rules::ControlKind::PushButton) {
        static_cast<BitBtn*>(focused)->Click();
    } else if (defaultButton_ != nullptr && Usable(defaultButton_)) {
        defaultButton_->Click();
    }
}

void Form::FocusNextTabStop(const Control* focused, bool forward) {
    std::vector<Control*> order;
    CollectTabOrder(Client(), order);
    if (order.empty()) return;
    const auto it = std::ranges::find(order, focused);
    const std::size_t at =
        it != order.end() ? static_cast<std::size_t>(it - order.begin()) : (forward ? order.size() - 1 : 0);
    if (Control* next = NextInCycle(order, at, forward, IsTabStop))
        next->Focus(forward ? FocusBy::Tab : FocusBy::Backtab);
}

void Form::FocusSibling(Control* focused, bool forward) {
    if (focused == nullptr || focused == this || focused->Parent() == nullptr) {
        FocusFirstTabStop();
        return;
    }
    if (StepThroughItems(focused, forward)) return;
    const std::vector<Control*>& siblings = focused->Parent()->TabOrder();
    const auto it = std::ranges::find(siblings, focused);
    if (it == siblings.end()) return;
    Control* next = NextInCycle(siblings, static_cast<std::size_t>(it - siblings.begin()), forward,
                                [](const Control* sibling) { return Usable(sibling) && !BlankText(sibling); });
    if (next == nullptr) return;
    next->Focus();
    EnterItems(next, forward);
    if (auto* option = dynamic_cast<RadioButton*>(next)) option->SetChecked(true);
}

// From no control, forward: the first tab stop in tab order.
void Form::FocusFirstTabStop() { FocusNextTabStop(nullptr, true); }

void Form::RememberFocus(Control* control) {
    for (const Control* up = control; up != nullptr; up = up->Parent())
        if (up == this) lastFocus_ = control;
}

void Form::ForgetFocus(const Control* control) {
    if (lastFocus_ == control) lastFocus_ = nullptr;
}

bool Form::RestoreFocus() {
    if (lastFocus_ == nullptr || !Usable(lastFocus_)) return false;
    lastFocus_->Focus(FocusBy::Return);
    return true;
}

void Form::TakeFocus() {
    if (!RestoreFocus()) FocusFirstTabStop();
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
