// The components' ownership: each deletes what was created in it, the last created first, then its native.
#include "Controls.h"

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

}  // namespace toolkit
