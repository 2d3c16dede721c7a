// What assistive technology reads of the backend's windows: the system's own objects, with the toolkit's names,
// descriptions and roles where the system cannot know them.
#include "Native.h"
#include "rules/Spoken.h"

#include <oleacc.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace toolkit::win32 {
namespace {

const std::string& TextOf(const Native* n) { return static_cast<const TextControl*>(n->control)->Text(); }

// The toolkit's controls within `hwnd`, in the order of their windows.
std::vector<const Native*> ControlsWithin(HWND hwnd) {
    std::vector<const Native*> controls;
    EnumChildWindows(
        hwnd,
        [](HWND child, LPARAM data) -> BOOL {
            if (const Native* n = NativeOf(child)) reinterpret_cast<std::vector<const Native*>*>(data)->push_back(n);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&controls));
    return controls;
}

// What a panel holds, said when the arrow keys reach it: its texts on screen, in turn.
std::string TextsWithin(HWND hwnd) {
    std::vector<std::string> texts;
    for (const Native* n : ControlsWithin(hwnd))
        if (IsText(n) && IsWindowVisible(n->hwnd)) texts.push_back(TextOf(n));
    return rules::TextsInTurn(texts);
}

// An item is told as one: its texts on screen, in turn.
std::string ItemText(const AccessibleGroup* item) {
    std::vector<std::string> texts;
    for (const Control* member : item->Members())
        if (const Native* m = member->Handle();
            m != nullptr && IsText(m) && (GetWindowLongW(m->hwnd, GWL_STYLE) & WS_VISIBLE) != 0)
            texts.push_back(TextOf(m));
    return rules::TextsInTurn(texts);
}

// Where an item is on screen: around its members.
RECT ItemPlace(const AccessibleGroup* item) {
    RECT place{};
    for (const Control* member : item->Members()) {
        RECT r{};
        if (const Native* m = member->Handle(); m != nullptr && IsWindowVisible(m->hwnd) && GetWindowRect(m->hwnd, &r))
            UnionRect(&place, &place, &r);
    }
    return place;
}

// What a window is announced with beyond its caption: its own description, or else its headings.
std::string SummaryOf(const Native* form) {
    const std::string& own = form->control->AccessibleDescription();
    if (!own.empty()) return own;
    std::vector<std::string> headings;
    for (const Native* n : ControlsWithin(form->hwnd))
        if (n->control != nullptr && n->control->Heading()) headings.push_back(TextOf(n));
    return rules::TextsInTurn(headings);
}

// The toolkit's own say for a window; what it leaves unset, the system's object says.
struct Said {
    std::optional<std::string> name, description;
    std::optional<long> role;
    bool invisible = false;
};

Said SaidOf(const Native* n, LONG object) {
    Said said;
    switch (n->kind) {
    case Native::Kind::Form: {
        const auto* form = static_cast<const Form*>(n->control);
        // Its caption, or its own label said in place of it.
        said.name = n->windowLabel != nullptr ? TextOf(n->windowLabel->Handle()) : form->Caption();
        said.description = SummaryOf(n);
        if (object == OBJID_CLIENT && form->Definition().border == BorderStyle::Dialog) said.role = ROLE_SYSTEM_DIALOG;
        break;
    }
    case Native::Kind::Panel:
        // A panel that the arrow keys can reach says what it holds; a list's items say it one at a time.
        said.role = n->control->ReadsItemByItem() ? ROLE_SYSTEM_LIST : ROLE_SYSTEM_PANE;
        said.description = !n->control->AccessibleDescription().empty() ? n->control->AccessibleDescription()
                           : n->control->ReadsItemByItem()              ? std::string()
                                                                        : TextsWithin(n->hwnd);
        break;
    case Native::Kind::Label:
    case Native::Kind::StaticText:
        said.role = ROLE_SYSTEM_STATICTEXT;
        said.name = n->control->AccessibleName().empty() ? rules::AsSentence(TextOf(n)) : n->control->AccessibleName();
        said.invisible = rules::BlankOnly(TextOf(n));  // a text of blanks only says nothing
        break;
    case Native::Kind::Image:
        said.role = ROLE_SYSTEM_GRAPHIC;
        said.name = n->control->AccessibleName();
        said.description = n->control->AccessibleDescription();
        break;
    case Native::Kind::Radio:
    case Native::Kind::Button:
        if (!n->control->AccessibleName().empty()) said.name = n->control->AccessibleName();
        if (!n->control->AccessibleDescription().empty()) said.description = n->control->AccessibleDescription();
        break;
    case Native::Kind::Contents:
    case Native::Kind::Group:
        break;
    }
    return said;
}

bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

// A text as the interface hands it over: none, and S_FALSE, where it is empty.
HRESULT Text(const std::string& text, BSTR* out) {
    if (out == nullptr) return E_INVALIDARG;
    *out = text.empty() ? nullptr : SysAllocString(Wide(text).c_str());
    return text.empty() ? S_FALSE : S_OK;
}

// The system's object for a window, asked first for what the toolkit says of it. It holds the window, not
// the control: a screen reader may keep it after the window is gone, when it says only what the system's does.
class ControlAccessible final : public IAccessible {
public:
    ControlAccessible(HWND hwnd, LONG object, IAccessible* system) : hwnd_(hwnd), object_(object), system_(system) {}
    virtual ~ControlAccessible() = default;  // by Release() alone
    ControlAccessible(const ControlAccessible&) = delete;
    ControlAccessible& operator=(const ControlAccessible&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (out == nullptr) return E_POINTER;
        if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) || iid == __uuidof(IAccessible)) {
            *out = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        // The system's list of a list's children would be its windows, not its items: they are asked by number.
        if (iid == __uuidof(IEnumVARIANT) && ItemList() != nullptr) {
            *out = nullptr;
            return E_NOINTERFACE;
        }
        return system_->QueryInterface(iid, out);  // IEnumVARIANT, IOleWindow: the system's, about the same window
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&references_)); }
    ULONG STDMETHODCALLTYPE Release() override {
        const LONG left = InterlockedDecrement(&references_);
        if (left == 0) {
            system_->Release();
            delete this;
        }
        return static_cast<ULONG>(left);
    }

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override { return system_->GetTypeInfoCount(count); }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
        return system_->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override {
        return system_->GetIDsOfNames(iid, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* params,
                                     VARIANT* result, EXCEPINFO* exception, UINT* argument) override {
        return system_->Invoke(id, iid, locale, flags, params, result, exception, argument);
    }

    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        if (const AccessibleGroup* item = Item(child)) return Text(ItemText(item), name);
        if (const auto said = Own(child); said && said->name) return Text(*said->name, name);
        return system_->get_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        if (Item(child) != nullptr) return Text({}, description);
        if (const auto said = Own(child); said && said->description) return Text(*said->description, description);
        return system_->get_accDescription(child, description);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        if (Item(child) != nullptr && role != nullptr) {
            role->vt = VT_I4;
            role->lVal = ROLE_SYSTEM_LISTITEM;
            return S_OK;
        }
        if (const auto said = Own(child); said && said->role && role != nullptr) {
            role->vt = VT_I4;
            role->lVal = *said->role;
            return S_OK;
        }
        return system_->get_accRole(child, role);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        if (const AccessibleGroup* item = Item(child); item != nullptr && state != nullptr) {
            state->vt = VT_I4;
            state->lVal = STATE_SYSTEM_FOCUSABLE;
            if (IsCurrent(child)) state->lVal |= STATE_SYSTEM_FOCUSED;
            if (ItemText(item).empty()) state->lVal |= STATE_SYSTEM_INVISIBLE;
            return S_OK;
        }
        const HRESULT result = system_->get_accState(child, state);
        if (const auto said = Own(child); SUCCEEDED(result) && said && said->invisible && state->vt == VT_I4)
            state->lVal |= STATE_SYSTEM_INVISIBLE;
        return result;
    }

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override { return system_->get_accParent(parent); }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
        if (const Native* list = ItemList(); list != nullptr && count != nullptr) {
            *count = static_cast<long>(ItemsOf(list->control).size());
            return S_OK;
        }
        return system_->get_accChildCount(count);
    }
    // A list's items are elements of the list's own object, with no object of their own.
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
        if (ItemList() == nullptr) return system_->get_accChild(child, object);
        if (object == nullptr) return E_INVALIDARG;
        *object = nullptr;
        return Item(child) != nullptr ? S_FALSE : E_INVALIDARG;
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        return system_->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
        return system_->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
        return system_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
        return system_->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override {
        if (const Native* list = ItemList();
            list != nullptr && child != nullptr && list->control->CurrentItem() && GetFocus() == hwnd_) {
            child->vt = VT_I4;
            child->lVal = static_cast<LONG>(*list->control->CurrentItem() + 1);
            return S_OK;
        }
        return system_->get_accFocus(child);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
        return system_->get_accSelection(children);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        return system_->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override { return system_->accSelect(flags, child); }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override {
        if (const AccessibleGroup* item = Item(child)) {
            if (left == nullptr || top == nullptr || width == nullptr || height == nullptr) return E_INVALIDARG;
            const RECT place = ItemPlace(item);
            *left = place.left;
            *top = place.top;
            *width = place.right - place.left;
            *height = place.bottom - place.top;
            return S_OK;
        }
        return system_->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
        return system_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override {
        return system_->accHitTest(x, y, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override { return system_->accDoDefaultAction(child); }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
        return system_->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
        return system_->put_accValue(child, value);
    }

private:
    // The toolkit's say about the window itself, while it still stands for a control.
    std::optional<Said> Own(const VARIANT& child) const {
        const Native* n = IsSelf(child) ? NativeOf(hwnd_) : nullptr;
        if (n == nullptr) return std::nullopt;
        return SaidOf(n, object_);
    }

    // The container read item by item that this object stands for, if it is one.
    const Native* ItemList() const {
        const Native* n = object_ == OBJID_CLIENT ? NativeOf(hwnd_) : nullptr;
        return n != nullptr && n->control != nullptr && n->control->ReadsItemByItem() ? n : nullptr;
    }
    // The item a child number names (from 1), if this is a list.
    const AccessibleGroup* Item(const VARIANT& child) const {
        const Native* list = ItemList();
        if (list == nullptr || child.vt != VT_I4 || child.lVal < 1) return nullptr;
        const std::vector<AccessibleGroup*> items = ItemsOf(list->control);
        return static_cast<std::size_t>(child.lVal) <= items.size() ? items[child.lVal - 1] : nullptr;
    }
    bool IsCurrent(const VARIANT& child) const {
        const Native* list = ItemList();
        return list != nullptr && GetFocus() == hwnd_ && list->control->CurrentItem() &&
               static_cast<LONG>(*list->control->CurrentItem() + 1) == child.lVal;
    }

    LONG references_ = 1;
    HWND hwnd_;
    LONG object_;
    IAccessible* system_;
};

}  // namespace

bool AnswerGetObject(HWND hwnd, WPARAM wparam, LPARAM lparam, LRESULT* result) {
    const auto object = static_cast<LONG>(lparam);
    const Native* n = NativeOf(hwnd);
    if (n == nullptr || (object != OBJID_CLIENT && !(object == OBJID_WINDOW && n->kind == Native::Kind::Form)))
        return false;
    IAccessible* system = nullptr;
    if (FAILED(CreateStdAccessibleObject(hwnd, object, __uuidof(IAccessible), reinterpret_cast<void**>(&system))))
        return false;
    auto* accessible = new ControlAccessible(hwnd, object, system);
    *result = LresultFromObject(__uuidof(IAccessible), wparam, accessible);
    accessible->Release();  // the result holds its own reference
    return SUCCEEDED(*result);
}

void Announce(HWND hwnd, DWORD event) {
    if (hwnd != nullptr) NotifyWinEvent(event, hwnd, OBJID_CLIENT, CHILDID_SELF);
}

}  // namespace toolkit::win32
