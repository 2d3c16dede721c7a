// The controls as Win32 windows: panels, texts laid out by the design's wrap, options, owner-drawn buttons, pictures.
#include "Native.h"

#include "rules/Colours.h"
#include "rules/TextWrap.h"

#include <wincodec.h>

#include <algorithm>

namespace toolkit {
namespace win32 {
namespace {

// A standard control behind the toolkit's procedure, which answers for it to assistive technology.
LRESULT CALLBACK StandardProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    Native* n = NativeOf(hwnd);
    // MakeChild stores the record before it installs this procedure, and ReleaseNative puts the
    // system's procedure back before it clears the record. The saved procedure is in the record,
    // so without one only DefWindowProcW can answer.
    if (n == nullptr) return DefWindowProcW(hwnd, message, wparam, lparam);
    if (LRESULT object = 0; message == WM_GETOBJECT && AnswerGetObject(hwnd, wparam, lparam, &object)) return object;
    return CallWindowProcW(n->systemProc, hwnd, message, wparam, lparam);
}

// The window of a control: a child of its parent's window, at its place in the design's pixels.
HWND MakeChild(Native* native, Control* parent, const wchar_t* cls, const std::wstring& text, DWORD style) {
    // The density comes from the parent because the control has no window of its own yet.
    const int dpi = DpiOf(parent);
    const Rect bounds = native->control->Bounds();
    native->hwnd =
        CreateWindowExW(0, cls, text.c_str(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, Scaled(bounds.x, dpi),
                        Scaled(bounds.y, dpi), Scaled(bounds.width, dpi), Scaled(bounds.height, dpi), WindowOf(parent),
                        nullptr, GetModuleHandleW(nullptr), nullptr);
    // CreateWindowExW sends its first messages before this line, so the window procedures must
    // cope with a null record.
    SetWindowLongPtrW(native->hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(native));
    // The view compares the characters, not the pointers. The toolkit's own classes bring their
    // procedure from RegisterClasses; the standard button's is swapped here, and the old one kept
    // for StandardProc to call and ReleaseNative to restore.
    if (std::wstring_view(cls) == L"BUTTON")
        native->systemProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(native->hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(StandardProc)));
    return native->hwnd;
}

// Works from the design's bounds each time, not from the window's present size, so repeated
// changes of density add up no rounding. Without SWP_NOZORDER the null second argument would mean
// the top of the stacking order.
void Place(Native* native) {
    const int dpi = DpiOf(native->control);
    const Rect bounds = native->control->Bounds();
    SetWindowPos(native->hwnd, nullptr, Scaled(bounds.x, dpi), Scaled(bounds.y, dpi), Scaled(bounds.width, dpi),
                 Scaled(bounds.height, dpi), SWP_NOZORDER | SWP_NOACTIVATE);
}

// A picture built in as a resource named by its file's stem, decoded by the platform's imaging component.
HBITMAP Decode(const std::string& picture) {
    // Cuts at the first dot and turns hyphens into underscores: "left-arrow.png" looks for the
    // resource "left_arrow". A name without a dot is kept whole, since find then gives npos.
    std::string stem = picture.substr(0, picture.find('.'));
    std::replace(stem.begin(), stem.end(), '-', '_');
    HRSRC found = FindResourceW(nullptr, Wide(stem).c_str(), MAKEINTRESOURCEW(10) /* RT_RCDATA */);
    if (found == nullptr) return nullptr;
    // The bytes belong to the loaded module and need no freeing. The stream below reads them in
    // place, and they outlast it.
    const void* bytes = LockResource(LoadResource(nullptr, found));
    const DWORD size = SizeofResource(nullptr, found);
    IWICImagingFactory* factory = nullptr;
    // COM must already be initialised on the calling thread, or this fails and the picture counts
    // as absent.
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory))))
        return nullptr;
    HBITMAP bitmap = nullptr;
    IWICStream* stream = nullptr;
    IWICBitmapDecoder* decoder = nullptr;
    IWICBitmapFrameDecode* frame = nullptr;
    IWICFormatConverter* converter = nullptr;
    // Each step runs only if the one before succeeded. After a failure the later pointers are
    // still null, which the release loop below relies on.
    if (SUCCEEDED(factory->CreateStream(&stream)) &&
        SUCCEEDED(stream->InitializeFromMemory(static_cast<BYTE*>(const_cast<void*>(bytes)), size)) &&
        SUCCEEDED(factory->CreateDecoderFromStream(stream, nullptr, WICDecodeMetadataCacheOnLoad, &decoder)) &&
        SUCCEEDED(decoder->GetFrame(0, &frame)) && SUCCEEDED(factory->CreateFormatConverter(&converter)) &&
        SUCCEEDED(converter->Initialize(frame, GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone, nullptr, 0,
                                        WICBitmapPaletteTypeCustom))) {
        UINT width = 0, height = 0;
        converter->GetSize(&width, &height);
        BITMAPINFO info{};
        // The negative height makes the first row in memory the top one, the order in which
        // CopyPixels writes. At 32 bits a row needs no padding: a picture of 100 by 50 has rows of
        // 400 bytes and 20000 bytes in all.
        info.bmiHeader = {
            sizeof(BITMAPINFOHEADER), static_cast<LONG>(width), -static_cast<LONG>(height), 1, 32, BI_RGB};
        void* pixels = nullptr;
        bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
        if (bitmap != nullptr &&
            FAILED(converter->CopyPixels(nullptr, width * 4, width * height * 4, static_cast<BYTE*>(pixels)))) {
            // A bitmap whose pixels could not be filled is dropped, so the caller gets either a
            // whole picture or null.
            DeleteObject(bitmap);
            bitmap = nullptr;
        }
    }
    for (IUnknown* object : std::initializer_list<IUnknown*>{converter, frame, decoder, stream, factory})
        if (object != nullptr) object->Release();
    return bitmap;
}

// Thirteen windows show the same photograph: each picture is decoded once, when first painted.
HBITMAP Picture(const std::string& picture) {
    static std::map<std::string, HBITMAP> decoded;
    auto it = decoded.find(picture);
    // A null result is stored too, so a picture that cannot be decoded is not tried again on every
    // paint. The map keeps the handles: callers borrow them and must not delete them.
    if (it == decoded.end()) it = decoded.emplace(picture, Decode(picture)).first;
    return it->second;
}

// Fills the whole client area itself, because TextProc reports the background as already erased.
// The text comes from the lines of the last layout, not from the window text.
void PaintText(HWND hwnd, Native* n) {
    const auto* text = static_cast<const TextControl*>(n->control);
    const Font& font = text->TextFont();
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    RECT client;
    GetClientRect(hwnd, &client);
    const bool classic = ClassicOf(n->control);
    HBRUSH back = CreateSolidBrush(Resolve(BackgroundOf(n->control), classic));
    FillRect(dc, &client, back);
    DeleteObject(back);
    const int dpi = DpiOf(n->control);
    SelectObject(dc, FontFor(font, dpi));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, Resolve(font.colour, classic));
    // Each line where the layout put it in the design's pixels, so that the last one ends with the box.
    const int lineHeight = LineHeight(font, dpi);
    const std::vector<std::string>& lines = text->Lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The offset is summed in the design's pixels and scaled once. With a line height of 13 at
        // one and a half times the density, the third line starts at 26 scaled, which is 39; a
        // height rounded to whole pixels first would give 38 or 40.
        const int top = Scaled(static_cast<int>(i) * lineHeight, dpi);
        if (top >= client.bottom) break;  // cut off at the bottom of the box
        const std::wstring wide = Wide(lines[i]);
        SIZE extent{};
        GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &extent);
        // A line wider than the box gets a negative start and loses the same amount at both ends:
        // 120 pixels in a box of 100 start at -10.
        const int x = (text->Options() & Centred) ? (client.right - extent.cx) / 2 : 0;
        TextOutW(dc, x, top, wide.c_str(), static_cast<int>(wide.size()));
    }
    EndPaint(hwnd, &ps);
}

void PaintImage(HWND hwnd, Native* n) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    RECT client;
    GetClientRect(hwnd, &client);
    HBRUSH back = CreateSolidBrush(Resolve(BackgroundOf(n->control), ClassicOf(n->control)));
    FillRect(dc, &client, back);
    DeleteObject(back);
    const auto* image = static_cast<const Image*>(n->control);
    // Without a picture only the background is shown.
    if (HBITMAP bitmap = Picture(image->Picture())) {
        BITMAP info{};
        GetObjectW(bitmap, sizeof info, &info);
        const int dpi = DpiOf(n->control);
        // The bitmap's own size is taken as design pixels, so the picture grows with the density
        // like the controls around it.
        int width = Scaled(info.bmWidth, dpi), height = Scaled(info.bmHeight, dpi);
        if (image->Fitting() == Image::Fit::ShrinkToFit && (width > client.right || height > client.bottom)) {
            // The smaller ratio serves both directions, which keeps the proportions. A picture of
            // 200 by 100 in a box of 100 by 80 gives 0.5 and 0.8, so it is drawn at 100 by 50 from
            // the top left corner. A smaller picture is never enlarged.
            const double scale = std::min(double(client.right) / width, double(client.bottom) / height);
            width = int(width * scale);
            height = int(height * scale);
        }
        HDC source = CreateCompatibleDC(dc);
        HGDIOBJ before = SelectObject(source, bitmap);
        SetStretchBltMode(dc, HALFTONE);
        StretchBlt(dc, 0, 0, width, height, source, 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
        // The shared bitmap has to leave this device context, as a bitmap can be selected into
        // only one at a time and the next paint needs it again.
        SelectObject(source, before);
        DeleteDC(source);
    }
    EndPaint(hwnd, &ps);
}

void PaintPanel(HWND hwnd, Native* n) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    RECT client;
    GetClientRect(hwnd, &client);
    // The container class also serves the scroll box of a form, whose control is no Panel. The
    // kind is checked before the cast, and such a window gets the plain background without an
    // edge.
    const auto* panel = n->kind == Native::Kind::Panel ? static_cast<const Panel*>(n->control) : nullptr;
    const Colour colour = panel != nullptr ? panel->Background() : BackgroundOf(n->control);
    HBRUSH back = CreateSolidBrush(Resolve(colour, ClassicOf(n->control)));
    FillRect(dc, &client, back);
    DeleteObject(back);
    // Two raised rings of one pixel each: light on the top and left, shadow on the bottom and right.
    if (panel != nullptr && panel->Edge() == Panel::Bevel::Raised) DrawEdge(dc, &client, EDGE_RAISED, BF_RECT);
    EndPaint(hwnd, &ps);
}

LRESULT CALLBACK TextProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    Native* n = NativeOf(hwnd);
    if (n != nullptr && message == WM_PAINT) {
        PaintText(hwnd, n);
        return 0;
    }
    if (LRESULT object = 0; message == WM_GETOBJECT && AnswerGetObject(hwnd, wparam, lparam, &object)) return object;
    // Claims the erasing as done: PaintText covers the whole area, and a separate erase before it
    // would flicker.
    if (message == WM_ERASEBKGND) return 1;
    // A window class of the program's own has no stored font, so DefWindowProcW would answer this
    // with null.
    if (message == WM_GETFONT && n != nullptr)
        return reinterpret_cast<LRESULT>(FontFor(n->control->TextFont(), DpiOf(n->control)));
    if (message == WM_NCHITTEST && n != nullptr && n->kind == Native::Kind::Label)
        return HTTRANSPARENT;  // a graphic control: clicks go to what lies below
    return DefWindowProcW(hwnd, message, wparam, lparam);
}

LRESULT CALLBACK ImageProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    Native* n = NativeOf(hwnd);
    if (n != nullptr && message == WM_PAINT) {
        PaintImage(hwnd, n);
        return 0;
    }
    if (LRESULT object = 0; message == WM_GETOBJECT && AnswerGetObject(hwnd, wparam, lparam, &object)) return object;
    if (message == WM_ERASEBKGND) return 1;
    // Pictures let clicks through to the windows of the same thread beneath them, as labels do.
    if (message == WM_NCHITTEST) return HTTRANSPARENT;
    return DefWindowProcW(hwnd, message, wparam, lparam);
}

LRESULT CALLBACK ContainerProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    bool handled = false;
    // The flag is needed beside the result, because ContainerMessage returns 0 both for a click it
    // handled and for a message it left alone.
    const LRESULT result = ContainerMessage(hwnd, message, wparam, lparam, &handled);
    if (handled) return result;
    Native* n = NativeOf(hwnd);
    if (n != nullptr && message == WM_PAINT) {
        PaintPanel(hwnd, n);
        return 0;
    }
    if (message == WM_ERASEBKGND) return 1;
    return DefWindowProcW(hwnd, message, wparam, lparam);
}

void DrawButton(const DRAWITEMSTRUCT& item, Native* n) {
    RECT r = item.rcItem;
    HDC dc = item.hDC;
    const bool pressed = (item.itemState & ODS_SELECTED) != 0;
    const bool focused = (item.itemState & ODS_FOCUS) != 0;
    if (focused) {  // the button that Enter presses wears a dark outline
        FrameRect(dc, &r, GetSysColorBrush(COLOR_WINDOWFRAME));
        // The frame moves inside the outline. A focused button of 75 by 25 has its frame from 1,1
        // to 74,24, and the dotted rectangle below runs from 4,4 to 71,21.
        InflateRect(&r, -1, -1);
    }
    DrawFrameControl(dc, &r, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0));
    const auto* button = static_cast<const BitBtn*>(n->control);
    const Font& font = button->TextFont();
    SelectObject(dc, FontFor(font, DpiOf(n->control)));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, (item.itemState & ODS_DISABLED) ? GetSysColor(COLOR_GRAYTEXT) : Resolve(font.colour, false));
    // A copy, so that the caption of a pressed button shifts by a pixel while the focus rectangle
    // stays in place.
    RECT text = r;
    if (pressed) OffsetRect(&text, 1, 1);
    const std::wstring caption = Wide(button->Caption());
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    if (focused) {
        InflateRect(&r, -3, -3);
        DrawFocusRect(dc, &r);
    }
}

}  // namespace

// Also the guard for the cast to TextControl in Rescale: a kind added here must derive from it.
bool IsText(const Native* n) { return n->kind == Native::Kind::Label || n->kind == Native::Kind::StaticText; }

const wchar_t* const kContainerClass = L"TavironContainer";
const wchar_t* const kTextClass = L"TavironText";
const wchar_t* const kImageClass = L"TavironImage";

// The form's new density must be stored before this call, since the controls ask for it.
// EnumChildWindows also reaches windows inside panels and the scroll box. Place puts that box back
// at 0,0, so ChangeDensity must end with UpdateScrollRanges, which moves it to the scroll position
// again.
void Rescale(Control* form) {
    EnumChildWindows(
        WindowOf(form),
        [](HWND child, LPARAM) -> BOOL {
            Native* n = NativeOf(child);
            // TRUE carries on with the next window; FALSE would end the enumeration.
            if (n == nullptr || n->control == nullptr) return TRUE;
            if (IsText(n)) {
                static_cast<TextControl*>(n->control)
                    ->LayOut();  // the widths at another density may break lines elsewhere
            } else {
                Place(n);
            }
            // A standard option draws with the font handle it was last sent, while the other
            // controls look theirs up as they paint. FALSE leaves the redraw to ChangeDensity,
            // which redraws everything at its end.
            if (n->kind == Native::Kind::Radio)
                SendMessageW(child, WM_SETFONT,
                             reinterpret_cast<WPARAM>(FontFor(n->control->TextFont(), DpiOf(n->control))), FALSE);
            return TRUE;
        },
        0);
}

// The background brush stays null, so Windows erases nothing by itself and the procedures have to
// fill their windows.
void RegisterWindowClass(const wchar_t* name, WNDPROC proc) {
    WNDCLASSEXW cls{sizeof cls};
    cls.lpfnWndProc = proc;
    cls.hInstance = GetModuleHandleW(nullptr);
    cls.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    cls.lpszClassName = name;
    RegisterClassExW(&cls);
}

// Must run before the first panel, text, picture or scroll box is made, as CreateWindowExW fails
// for an unknown class.
void RegisterClasses() {
    RegisterWindowClass(kContainerClass, ContainerProc);
    RegisterWindowClass(kTextClass, TextProc);
    RegisterWindowClass(kImageClass, ImageProc);
}

// What a window that holds controls does for them: their clicks, their colours, the buttons' faces.
LRESULT ContainerMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam, bool* handled) {
    *handled = true;
    // A case that returns leaves the flag true; one that breaks reaches the end, where it is
    // cleared and the caller goes on with the message.
    switch (message) {
    case WM_GETOBJECT:
        if (LRESULT object = 0; AnswerGetObject(hwnd, wparam, lparam, &object)) return object;
        break;
    case WM_COMMAND:
        // BN_CLICKED is 0, and a menu command also has 0 in its high word. Only the window handle
        // in lparam tells a control's click apart.
        if (HIWORD(wparam) == BN_CLICKED && lparam != 0) {
            Native* n = NativeOf(reinterpret_cast<HWND>(lparam));
            if (n == nullptr) break;
            if (n->kind == Native::Kind::Radio) {
                // The BS_RADIOBUTTON style does not check itself when clicked, so the mark is set
                // here.
                static_cast<RadioButton*>(n->control)->SetChecked(true);
            } else if (n->kind == Native::Kind::Button) {
                static_cast<BitBtn*>(n->control)->Click();
            }
            return 0;
        }
        break;
    case WM_DRAWITEM: {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
        if (Native* n = NativeOf(item->hwndItem); n != nullptr && n->kind == Native::Kind::Button) {
            DrawButton(*item, n);
            return TRUE;
        }
        break;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        if (Native* n = NativeOf(reinterpret_cast<HWND>(lparam))) {
            const bool classic = ClassicOf(n->control);
            HDC dc = reinterpret_cast<HDC>(wparam);
            SetTextColor(dc, Resolve(n->control->TextFont().colour, classic));
            SetBkColor(dc, Resolve(BackgroundOf(n->control), classic));
            // One brush per colour, kept: the controls ask on every paint.
            static std::map<COLORREF, HBRUSH> brushes;
            const COLORREF back = Resolve(BackgroundOf(n->control), classic);
            auto it = brushes.find(back);
            // Windows does not free the brush returned for this message, so a new one each time
            // would pile up. The key is the resolved colour, which keeps classic and other colours
            // apart.
            if (it == brushes.end()) it = brushes.emplace(back, CreateSolidBrush(back)).first;
            return reinterpret_cast<LRESULT>(it->second);
        }
        break;
    default:
        break;
    }
    *handled = false;
    return 0;
}

}  // namespace win32

using namespace win32;

void Component::ReleaseNative(Native* native) {
    if (native == nullptr) return;
    // Destroying a parent window destroys its children as well, so the window may be gone while
    // its record still has to be deleted.
    if (native->hwnd != nullptr && IsWindow(native->hwnd)) {
        // A standard control goes with its own procedure alone.
        if (native->systemProc != nullptr)
            SetWindowLongPtrW(native->hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(native->systemProc));
        // Cleared before DestroyWindow, so that the messages it sends find no record and do not
        // reach the control.
        SetWindowLongPtrW(native->hwnd, GWLP_USERDATA, 0);
        DestroyWindow(native->hwnd);
    }
    delete native;
}

void Control::ShowBounds() { Place(native_); }

void Control::SetVisible(bool visible) {
    // A form does more than change its window: Hide notes the focus and tells the Application,
    // which ShowWindow alone would skip.
    if (native_->kind == Native::Kind::Form) {
        auto* form = static_cast<Form*>(this);
        visible ? form->Show() : form->Hide();
        return;
    }
    // SW_SHOWNA shows the control without activating it.
    ShowWindow(native_->hwnd, visible ? SW_SHOWNA : SW_HIDE);
}

// Reads the control's own style bit, so a control in a hidden form still counts as visible.
// Form::OnScreen uses IsWindowVisible, which asks about the parents too.
bool Control::Visible() const { return (GetWindowLongW(native_->hwnd, GWL_STYLE) & WS_VISIBLE) != 0; }

void Control::Focus(FocusBy) {  // what moved the focus changes nothing here
    // GA_ROOT follows parents and not owners, so it stops at the form and does not go on to the
    // application's window.
    HWND root = GetAncestor(native_->hwnd, GA_ROOT);
    // SetFocus would activate an inactive window: the form gives the focus back as it next becomes current.
    if (Form* form = FormOf(root)) form->RememberFocus(this);
    if (GetActiveWindow() == root) SetFocus(native_->hwnd);
}

void Control::ShowAccessibleName() {
    // A panel shows no text of its own: its window text is the name Windows' accessibility reads.
    if (native_->kind == Native::Kind::Panel) SetWindowTextW(native_->hwnd, Wide(accessibleName_).c_str());
    Announce(native_->hwnd, EVENT_OBJECT_NAMECHANGE);
}
void Control::ShowAccessibleDescription() { Announce(native_->hwnd, EVENT_OBJECT_DESCRIPTIONCHANGE); }
// An item is an element of its container's own object (numbered from 1); the keyboard focus stays on the container.
void Control::ShowCurrentItem() {
    // Items count from 0 here, but child 0 means the container itself to accessibility, so item 0
    // is announced as 1.
    if (currentItem_)
        NotifyWinEvent(EVENT_OBJECT_FOCUS, native_->hwnd, OBJID_CLIENT, static_cast<LONG>(*currentItem_ + 1));
}

void Panel::MakeNative() {
    // The record must exist first, because MakeChild takes the bounds from its control.
    // WS_CLIPCHILDREN keeps the panel's fill off the controls inside it.
    native_ = new Native(Native::Kind::Panel, this);
    MakeChild(native_, Parent(), kContainerClass, L"", WS_CLIPCHILDREN);
}

rules::TextMetrics TextControl::Metrics() const {
    const int dpi = DpiOf(this);
    const Font& font = font_;
    // The function holds its own copy of the font and density, so it stays usable if the control
    // changes or goes. Pieces are measured at the real density, which is why a new density can
    // move the line breaks.
    return {[font, dpi](std::string_view piece) { return TextWidth(font, dpi, piece); }, LineHeight(font, dpi)};
}

void TextControl::ShowLayout() {
    // A layout may come before the window is made; MakeChild then uses the bounds as they stand.
    if (native_->hwnd == nullptr) return;
    Place(native_);
    InvalidateRect(native_->hwnd, nullptr, TRUE);
}

// Repaints nothing: PaintText draws the laid out lines, and ShowLayout is what invalidates them.
void TextControl::ShowText() {
    SetWindowTextW(native_->hwnd, Wide(text_).c_str());  // what assistive technology reads
    Announce(native_->hwnd, EVENT_OBJECT_NAMECHANGE);
}

void Label::MakeNative() {
    native_ = new Native(Native::Kind::Label, this);
    MakeChild(native_, Parent(), kTextClass, Wide(Text()), 0);
}

// Shares the label's window class and painting. The kind makes the difference: TextProc lets
// clicks through a label only.
void StaticText::MakeNative() {
    native_ = new Native(Native::Kind::StaticText, this);
    MakeChild(native_, Parent(), kTextClass, Wide(Text()), 0);
}

void RadioButton::MakeNative() {
    native_ = new Native(Native::Kind::Radio, this);
    MakeChild(native_, Parent(), L"BUTTON", Wide(text_), BS_RADIOBUTTON);
    SendMessageW(native_->hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(FontFor(font_, DpiOf(this))), FALSE);
}

// The window holds the mark and no field repeats it, so this and SetChecked need the window to
// exist.
bool RadioButton::Checked() const { return SendMessageW(native_->hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED; }

void RadioButton::SetChecked(bool checked) {
    // BM_SETCHECK sends no BN_CLICKED, so setting a mark from the click handler does not come
    // round again. Unchecking stops after this and may leave no option checked.
    SendMessageW(native_->hwnd, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
    if (!checked) return;
    // One option of a parent is checked at a time.
    for (Control* sibling : Parent()->TabOrder())
        if (sibling != this && sibling->KeyKind() == rules::ControlKind::RadioButton)
            SendMessageW(sibling->Handle()->hwnd, BM_SETCHECK, BST_UNCHECKED, 0);
}

void BitBtn::MakeNative() {
    native_ = new Native(Native::Kind::Button, this);
    // An owner-drawn button sends WM_DRAWITEM to its parent, so the parent's procedure must pass
    // messages to ContainerMessage for the face to appear.
    MakeChild(native_, Parent(), L"BUTTON", Wide(caption_), BS_OWNERDRAW);
}

void BitBtn::ShowCaption() {
    SetWindowTextW(native_->hwnd, Wide(caption_).c_str());
    // DrawButton reads the caption from the control, so the face has to be drawn again after a
    // change.
    InvalidateRect(native_->hwnd, nullptr, TRUE);
}

void BitBtn::Click() { Clicked(); }

void Image::MakeNative() {
    native_ = new Native(Native::Kind::Image, this);
    // The window text is the accessible name, which is never painted. The picture itself is not
    // decoded until the first paint.
    MakeChild(native_, Parent(), kImageClass, Wide(AccessibleName()), 0);
}

}  // namespace toolkit
