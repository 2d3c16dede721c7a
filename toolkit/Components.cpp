// The components' ownership (each deletes what was created in it, the last created first, then its native),
// and the controls' places in the keyboard's tab order.
#include "Controls.h"
#include "Form.h"

#include <algorithm>

namespace toolkit {

Component::Component(Component* owner) : owner_(owner) {
    if (owner != nullptr) owner->owned_.push_back(this);
}

Component::~Component() {
    const std::vector<Component*> owned = std::move(owned_);
    for (auto it = owned.rbegin(); it != owned.rend(); ++it) {
        (*it)->owner_ = nullptr;
        delete *it;
    }
    if (owner_ != nullptr)
        owner_->owned_.erase(std::remove(owner_->owned_.begin(), owner_->owned_.end(), this), owner_->owned_.end());
    ReleaseNative(native_);
}

Control::Control(Control* parent, std::string_view name) : Component(parent), name_(name) {}

Control::~Control() {
    // Deleted on its own, not with its form: nothing of the form's may point to it any longer.
    Control* container = dynamic_cast<Control*>(Owner());
    if (container == nullptr) return;
    std::erase(container->tabOrder_, this);
    for (Control* up = container; up != nullptr; up = dynamic_cast<Control*>(up->Owner()))
        if (auto* form = dynamic_cast<Form*>(up)) form->ForgetFocus(this);
}

bool Control::Windowed() const {
    return dynamic_cast<const Panel*>(this) != nullptr || dynamic_cast<const StaticText*>(this) != nullptr ||
           dynamic_cast<const RadioButton*>(this) != nullptr || dynamic_cast<const BitBtn*>(this) != nullptr;
}

rules::ControlKind Control::KeyKind() const {
    if (dynamic_cast<const RadioButton*>(this) != nullptr) return rules::ControlKind::RadioButton;
    if (dynamic_cast<const BitBtn*>(this) != nullptr) return rules::ControlKind::PushButton;
    return rules::ControlKind::Other;
}

const std::vector<Control*>& Control::TabOrder() const {
    // A control is whole only once its constructor is done; it joins at the end, as if it had when made.
    for (Component* part : Owned()) {
        auto* control = dynamic_cast<Control*>(part);
        if (control != nullptr && control->Windowed() && std::ranges::find(tabOrder_, control) == tabOrder_.end())
            tabOrder_.push_back(control);
    }
    return tabOrder_;
}

void SetTabOrder(Control* control, int index) {
    Control* parent = control->Parent();
    if (parent == nullptr || !control->Windowed()) return;  // graphic controls never take the focus
    std::vector<Control*> order = parent->TabOrder();
    std::erase(order, control);
    order.insert(order.begin() + std::clamp<std::ptrdiff_t>(index, 0, static_cast<std::ptrdiff_t>(order.size())),
                 control);
    parent->tabOrder_ = std::move(order);
}

}  // namespace toolkit
