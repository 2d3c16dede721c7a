// The components' ownership (each deletes what was created in it, the last created first, then its native),
// the controls' state, which the setters change before they ask the backend to show it, and the controls'
// places in the keyboard's tab order.
#include "Controls.h"
#include "Form.h"

#include "Accessibility.h"
#include "Application.h"

#include <algorithm>
#include <utility>

namespace toolkit {

// Builds, changes and takes apart the tree of components. A new component joins its owner's list;
// a control then fills in its state and only after that calls MakeNative, so the backend reads
// finished values. The setters store a value and pass it on through a Show method, and a text
// control also runs LayOut, which works out its lines and bounds from the defined box. On the way
// out LeaveOwner must run before ReleaseParts, because it finds the container and the forms above
// through the owner pointer that ReleaseParts clears.
Component::Component(Component* owner) : owner_(owner) {
    if (owner != nullptr) owner->owned_.push_back(this);
}

Component::~Component() { ReleaseParts(); }

// Runs twice for a control whose destructor calls Release: once there and again from ~Component.
// The second run finds no parts, no owner and a null native, so each backend's ReleaseNative has
// to accept null.
void Component::ReleaseParts() {
    const std::vector<Component*> owned = std::move(owned_);
    owned_.clear();
    // Parts made as A, B, C go as C, B, A. Each loses its owner pointer before it is deleted, so
    // its destructor neither searches this component's lists nor climbs to the form.
    for (auto it = owned.rbegin(); it != owned.rend(); ++it) {
        (*it)->owner_ = nullptr;
        delete *it;
    }
    // A component deleted on its own has to leave the list, or its owner would delete it a second
    // time.
    if (owner_ != nullptr)
        owner_->owned_.erase(std::remove(owner_->owned_.begin(), owner_->owned_.end(), this), owner_->owned_.end());
    owner_ = nullptr;
    ReleaseNative(std::exchange(native_, nullptr));
}

Control::Control(Control* parent, std::string_view name) : Component(parent), name_(name) {}

void MarkHeading(Control* text) { text->heading_ = true; }

void ReadItemByItem(Control* container) { container->itemByItem_ = true; }

// Looks at direct parts only, in creation order; a group nested in another part is not found.
std::vector<AccessibleGroup*> ItemsOf(const Control* container) {
    std::vector<AccessibleGroup*> items;
    for (Component* part : container->Owned())
        if (auto* group = dynamic_cast<AccessibleGroup*>(part)) items.push_back(group);
    return items;
}

// Clearing the item is only stored; the backend is told just when there is an item to show.
void Control::SetCurrentItem(std::optional<std::size_t> item) {
    currentItem_ = item;
    if (item) ShowCurrentItem();
}

void Control::SetBounds(Rect bounds) {
    // Both are set because LayOut starts from defined_ and overwrites bounds_.
    defined_ = bounds_ = bounds;
    ShowBounds();
}

void Control::SetAccessibleName(std::string_view name) {
    accessibleName_ = name;
    ShowAccessibleName();
}

void Control::SetAccessibleDescription(std::string_view description) {
    if (accessibleDescription_ == description) return;  // told once, not again at every update
    accessibleDescription_ = description;
    ShowAccessibleDescription();
}

Panel::Panel(Control* parent, std::string_view name, Rect rect, Colour colour, Bevel bevel)
    : Control(parent, name), colour_(colour), bevel_(bevel) {
    defined_ = bounds_ = rect;
    MakeNative();
}

// Makes no native control: the derived constructors do that and then call LayOut, which shows its
// result through it.
TextControl::TextControl(Control* parent, std::string_view name, Rect rect, std::string_view text, const Font& font,
                         TextOptions options, rules::TextSizing sized)
    : Control(parent, name), options_(options), text_(text), sized_(sized) {
    defined_ = bounds_ = rect;
    font_ = font;
    textColour_ = font.colour;
}

Label::Label(Control* parent, std::string_view name, Rect rect, std::string_view text, const Font& font,
             TextOptions options)
    : TextControl(parent, name, rect, text, font, options, rules::TextSizing::Lines) {
    MakeNative();
    LayOut();
}

StaticText::StaticText(Control* parent, std::string_view name, Rect rect, std::string_view text, const Font& font,
                       TextOptions options)
    : TextControl(parent, name, rect, text, font, options, rules::TextSizing::Line) {
    MakeNative();
    LayOut();
}

void TextControl::SetText(std::string_view text) {
    text_ = text;
    ShowText();
    LayOut();
}

void TextControl::LayOut() {
    // Fixed overrides the control's own sizing. StaticText::Box is 1 | 2 = 3, giving a fixed box
    // that wraps; with options 0 a static text is sized as one line, unwrapped.
    const rules::TextSizing sizing = (options_ & Fixed) != 0 ? rules::TextSizing::Box : sized_;
    // Measuring from defined_, not from the last bounds_, keeps repeated layouts from building on
    // each other's result.
    rules::TextLayout layout = rules::LayOutText(text_, defined_, sizing, (options_ & WordWrap) != 0, Metrics());
    lines_ = std::move(layout.lines);
    bounds_ = layout.bounds;
    ShowLayout();
}

void StaticText::SetSizing(TextOptions options) {
    // Replaces the whole set of options, so Centred is lost unless it is passed again.
    options_ = options;
    LayOut();
}

RadioButton::RadioButton(Control* parent, std::string_view name, Rect rect, std::string_view text, const Font& font)
    : Control(parent, name), text_(text) {
    defined_ = bounds_ = rect;
    font_ = font;
    textColour_ = font.colour;
    MakeNative();
}

BitBtn::BitBtn(Control* parent, std::string_view name, Rect rect, std::string_view caption, const Font& font)
    : Control(parent, name), caption_(caption) {
    defined_ = bounds_ = rect;
    font_ = font;
    MakeNative();
}

Button::Button(Control* parent, std::string_view name, Rect rect, std::string_view caption)
    : BitBtn(parent, name, rect, caption, DefaultFont()) {}

void BitBtn::OnClick(std::function<void()> handler, OnFailure onFailure) {
    onClick_ = std::move(handler);
    onFailure_ = onFailure;
}

void BitBtn::Clicked() { Application::Instance().Invoke(onClick_, onFailure_); }

void BitBtn::SetCaption(std::string_view caption) {
    caption_ = caption;
    ShowCaption();
}

Image::Image(Control* parent, std::string_view name, Rect rect, std::string_view picture, std::string_view shortName,
             std::string_view description, Fit fit)
    : Control(parent, name), picture_(picture), fit_(fit) {
    defined_ = bounds_ = rect;
    // Stored directly, not through the setters, as there is no native control to show them yet.
    accessibleName_ = shortName;
    accessibleDescription_ = description;
    MakeNative();
}

void Control::LeaveOwner() {
    Control* container = dynamic_cast<Control*>(Owner());
    if (container == nullptr) return;
    std::erase(container->tabOrder_, this);
    // Climbs the whole chain of owners, since the form may be several levels above the container.
    for (Control* up = container; up != nullptr; up = dynamic_cast<Control*>(up->Owner()))
        if (auto* form = dynamic_cast<Form*>(up)) form->ForgetFocus(this);
}

bool Control::Windowed() const {
    // A new kind of windowed control must be added here, or it never joins a tab order. Button
    // counts through BitBtn.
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
        // The search keeps a control from joining twice and leaves earlier moves alone: with the
        // order B, A, a newly made C gives B, A, C.
        if (control != nullptr && control->Windowed() && std::ranges::find(tabOrder_, control) == tabOrder_.end())
            tabOrder_.push_back(control);
    }
    return tabOrder_;
}

void SetTabOrder(Control* control, int index) {
    Control* parent = control->Parent();
    if (parent == nullptr || !control->Windowed()) return;  // graphic controls never take the focus
    // Asking through TabOrder first lets siblings that have not joined yet take their places
    // before the move.
    std::vector<Control*> order = parent->TabOrder();
    std::erase(order, control);
    // The index counts places after the control is taken out: moving A to 1 in A, B, C leaves B, C
    // and gives B, A, C. A negative index means the front, one too large the end.
    order.insert(order.begin() + std::clamp<std::ptrdiff_t>(index, 0, static_cast<std::ptrdiff_t>(order.size())),
                 control);
    parent->tabOrder_ = std::move(order);
}

}  // namespace toolkit
