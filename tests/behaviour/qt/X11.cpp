// The X server under the Qt backend: requests on the program's own connection to the server, so that they
// come after everything the program asked before them, and a marker window whose property changes tell when
// the program, and the window manager, have caught up.
#include "X11.h"

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>
#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace behaviour::x11 {

namespace {

template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;
template <typename Reply>
Owned<Reply> Own(Reply* reply) {
    return {reply, &std::free};
}

xcb_connection_t* Connection() {
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_window_t Root() { return xcb_setup_roots_iterator(xcb_get_setup(Connection())).data->root; }

xcb_atom_t Atom(const char* name) {
    auto reply = Own(xcb_intern_atom_reply(
        Connection(), xcb_intern_atom(Connection(), 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

xcb_window_t IdOf(const QWidget* window) {
    return window->windowHandle() != nullptr ? static_cast<xcb_window_t>(window->internalWinId())
                                             : xcb_window_t{XCB_WINDOW_NONE};
}

std::vector<std::uint32_t> Cardinals(xcb_window_t window, const char* property, xcb_atom_t type) {
    auto reply = Own(xcb_get_property_reply(
        Connection(), xcb_get_property(Connection(), 0, window, Atom(property), type, 0, 64), nullptr));
    if (!reply || reply->format != 32) return {};
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

// A request to the window manager on a connection: a client message about `window`, sent to the root.
void SendToWindowManager(xcb_connection_t* connection, xcb_window_t root, xcb_window_t window, xcb_atom_t type,
                         const std::vector<std::uint32_t>& data = {}) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = type;
    for (std::size_t i = 0; i < data.size() && i < 5; ++i) message.data.data32[i] = data[i];
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
}

// A window of the suite's own, never mapped, whose property changes come back to the program's connection
// in order with everything else the server sends it.
class Marker : public QAbstractNativeEventFilter {
public:
    Marker()
        : window_(xcb_generate_id(Connection())),
          stamp_(Atom("TAVIRON_TEST_MARK")),
          frameRequest_(Atom("_NET_REQUEST_FRAME_EXTENTS")) {
        const std::uint32_t values[] = {1, XCB_EVENT_MASK_PROPERTY_CHANGE};
        xcb_create_window(Connection(), XCB_COPY_FROM_PARENT, window_, Root(), -1, -1, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT,
                          XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
        QAbstractEventDispatcher::instance()->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const int kind = event->response_type & 0x7f;
        if (kind == XCB_KEY_PRESS || kind == XCB_BUTTON_PRESS || kind == XCB_KEY_RELEASE ||
            kind == XCB_BUTTON_RELEASE) {
            const auto* input = static_cast<const xcb_key_press_event_t*>(message);
            Count(kind == XCB_KEY_RELEASE || kind == XCB_BUTTON_RELEASE, {kind, input->detail, input->time});
        }
        if (kind == XCB_GE_GENERIC) {  // the input extension's, as Qt takes the pointer
            const auto* generic = static_cast<const xcb_ge_generic_event_t*>(message);
            const auto* bytes = static_cast<const std::uint8_t*>(message);
            if (generic->extension == inputOpcode_ && generic->event_type >= kXiKeyPress &&
                generic->event_type <= kXiButtonRelease) {
                std::uint32_t time = 0, detail = 0;
                std::memcpy(&time, bytes + 12, 4);  // a device event: its time, then its key or button
                std::memcpy(&detail, bytes + 16, 4);
                // The extension's key and button events are numbered as the core ones.
                Count(generic->event_type == kXiKeyRelease || generic->event_type == kXiButtonRelease,
                      {generic->event_type, detail, time});
            }
        }
        if (kind != XCB_PROPERTY_NOTIFY) return false;
        const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
        if (change->window != window_) return false;
        if (change->atom == stamp_) {
            ++stamps_;
            answered_ = false;
        } else {
            answered_ = true;  // the window manager's, after the last stamp
        }
        return true;
    }

    // The server's own change: back once every event sent before it is handled.
    bool ByServer() {
        const std::uint32_t count = Stamp();
        return WaitFor([this, count] { return stamps_ >= count; });
    }
    // The window manager's: it sets the frame it would give the window on request, once it has dealt with
    // everything sent to it before. It sets more than one property each time, so only a change that comes
    // after a stamp of the suite's own, made just before the request, answers it.
    bool ByWindowManager() {
        const std::uint32_t count = Stamp();
        SendToWindowManager(Connection(), Root(), window_, frameRequest_);
        return WaitFor([this, count] { return stamps_ >= count && answered_; });
    }

    // A key or button released on a window of the program: sent on once the program has it.
    void Released() { ++released_; }
    // Once the program has a press sent after `before` presses.
    std::uint64_t Presses() const { return presses_; }
    void AwaitPress(std::uint64_t before) {
        QElapsedTimer clock;
        clock.start();
        while (presses_ <= before && clock.elapsed() < 2000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            if (presses_ <= before) QThread::usleep(300);
        }
    }
    void AwaitReleases() {
        QElapsedTimer clock;
        clock.start();
        // A key typed while no window of the program has the keyboard comes to none of them.
        while (releases_ < released_ && clock.elapsed() < 2000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            if (releases_ < released_) QThread::usleep(300);
        }
        releases_ = released_;
    }

private:
    // One press or release as the program gets it: the input extension sends each once per device that
    // asked for it (the pointer and the one it comes from), a press held by the window manager may come
    // again as a core event, and the same event may pass here more than once.
    struct Seen {
        int kind = 0;
        std::uint32_t detail = 0, time = 0;
        bool operator==(const Seen&) const = default;
    };
    void Count(bool release, Seen input) {
        if (input == last_) return;
        last_ = input;
        ++(release ? releases_ : presses_);
    }

    std::uint32_t Stamp() {
        const std::uint32_t count = ++stamped_;
        xcb_change_property(Connection(), XCB_PROP_MODE_REPLACE, window_, stamp_, XCB_ATOM_CARDINAL, 32, 1, &count);
        return count;
    }

    template <typename Done>
    bool WaitFor(const Done& done) {
        xcb_flush(Connection());
        QElapsedTimer clock;
        clock.start();
        while (!done()) {
            if (clock.elapsed() > 5000) return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            if (!done()) QThread::usleep(300);
        }
        return true;
    }

    xcb_window_t window_;
    xcb_atom_t stamp_, frameRequest_;
    std::uint32_t stamped_ = 0, stamps_ = 0;
    bool answered_ = false;
    std::uint64_t released_ = 0, releases_ = 0, presses_ = 0;
    Seen last_;
    static constexpr std::uint16_t kXiKeyPress = 2, kXiKeyRelease = 3, kXiButtonRelease = 5;
    std::uint8_t inputOpcode_ = [] {
        const char name[] = "XInputExtension";
        auto reply = Own(
            xcb_query_extension_reply(Connection(), xcb_query_extension(Connection(), sizeof name - 1, name), nullptr));
        return reply && reply->present ? reply->major_opcode : std::uint8_t{0};
    }();
};

// The hands' own connection: their input, and waits for the window manager that let nothing of the
// program's run meanwhile, so that input given in one go stays queued for it.
class Hands {
public:
    Hands() : connection_(xcb_connect(nullptr, nullptr)) {
        const xcb_setup_t* setup = xcb_get_setup(connection_);
        root_ = xcb_setup_roots_iterator(setup).data->root;
        window_ = xcb_generate_id(connection_);
        const std::uint32_t values[] = {1, XCB_EVENT_MASK_PROPERTY_CHANGE};
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, root_, -1, -1, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT,
                          XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
        request_ = Intern("_NET_REQUEST_FRAME_EXTENTS");
        stamp_ = Intern("TAVIRON_TEST_MARK");
    }

    void Fake(std::uint8_t type, std::uint8_t detail, std::int16_t x, std::int16_t y) {
        xcb_test_fake_input(connection_, type, detail, XCB_CURRENT_TIME, type == XCB_MOTION_NOTIFY ? root_ : 0, x, y,
                            0);
        std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));  // taken
    }

    // Back once the window manager has dealt with everything the server sent it before: its answer is the
    // first change after the stamp made just before the request (it changes several properties each time).
    void AwaitWindowManager() {
        const std::uint32_t count = ++stamped_;
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window_, stamp_, XCB_ATOM_CARDINAL, 32, 1, &count);
        SendToWindowManager(connection_, root_, window_, request_);
        xcb_flush(connection_);
        QElapsedTimer clock;
        clock.start();
        bool stamped = false;
        while (clock.elapsed() < 2000) {
            xcb_generic_event_t* event = xcb_poll_for_event(connection_);
            if (event == nullptr) {
                QThread::usleep(200);
                continue;
            }
            const auto* change = reinterpret_cast<xcb_property_notify_event_t*>(event);
            const bool ours = (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY && change->window == window_;
            const bool stamp = ours && change->atom == stamp_;
            std::free(event);
            if (stamp)
                stamped = ++stamps_ >= count;
            else if (ours && stamped)
                return;
        }
    }

private:
    xcb_atom_t Intern(const char* name) {
        auto reply = Own(xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
            nullptr));
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }

    xcb_connection_t* connection_;
    xcb_window_t root_ = XCB_WINDOW_NONE, window_ = XCB_WINDOW_NONE;
    xcb_atom_t request_ = XCB_ATOM_NONE, stamp_ = XCB_ATOM_NONE;
    std::uint32_t stamped_ = 0, stamps_ = 0;
};

Hands& TheHands() {
    static Hands* hands = new Hands;  // ends with the process, as the program's own connection does
    return *hands;
}

Marker& TheMarker() {
    static Marker* marker = new Marker;  // lives as long as the connection, which ends with the process
    return *marker;
}

void Deliver() {
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents();
    }
}

// What the program and X each say of the windows; settled when they agree and stay so.
struct Reading {
    std::vector<int> mappedAsShown;  // per top-level window: 1 agree, 0 not
    const QWidget* keyboard = nullptr;
    const QWidget* active = nullptr;
    bool operator==(const Reading&) const = default;
    bool Agrees() const {
        for (const int agree : mappedAsShown)
            if (agree == 0) return false;
        return keyboard == active;
    }
};

Reading Read() {
    Reading reading;
    for (const QWidget* top : QApplication::topLevelWidgets()) {
        if (IdOf(top) == XCB_WINDOW_NONE) continue;
        const bool shown = top->isVisible();
        bool agree = Viewable(top) == shown;
        if (agree && shown) {
            const toolkit::Size size = ClientSize(top);
            agree = size.width == top->width() && size.height == top->height();
        }
        reading.mappedAsShown.push_back(agree ? 1 : 0);
    }
    reading.keyboard = KeyboardWindow();
    reading.active = QApplication::activeWindow();
    return reading;
}

void FakeInput(std::uint8_t type, std::uint8_t detail, std::int16_t x = 0, std::int16_t y = 0) {
    TheHands().Fake(type, detail, x, y);
}

xcb_keycode_t KeycodeOf(Keysym key) {
    const xcb_setup_t* setup = xcb_get_setup(Connection());
    const int count = setup->max_keycode - setup->min_keycode + 1;
    auto map = Own(xcb_get_keyboard_mapping_reply(
        Connection(), xcb_get_keyboard_mapping(Connection(), setup->min_keycode, static_cast<std::uint8_t>(count)),
        nullptr));
    if (!map) return 0;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map.get());
    for (int code = 0; code < count; ++code)
        for (int column = 0; column < map->keysyms_per_keycode; ++column)
            if (syms[code * map->keysyms_per_keycode + column] == static_cast<xcb_keysym_t>(key))
                return static_cast<xcb_keycode_t>(setup->min_keycode + code);
    return 0;
}

void ToWindowManager(const QWidget* window, const char* type, const std::vector<std::uint32_t>& data) {
    SendToWindowManager(Connection(), Root(), IdOf(window), Atom(type), data);
    xcb_flush(Connection());
}

constexpr std::uint32_t kFromTheUser = 2;  // the requests' source: a pager or task bar, on the user's behalf

}  // namespace

bool Running() { return Connection() != nullptr; }

void HandleSent() {
    TheMarker().AwaitReleases();
    TheMarker().ByWindowManager();
    Deliver();
}

// The number the server gives the program's next request, itself a request that asks nothing.
unsigned int NextRequest() { return xcb_no_operation(Connection()).sequence; }

void Settle() {
    QElapsedTimer clock;
    clock.start();
    TheMarker().AwaitReleases();
    Deliver();
    Reading before = Read();
    while (clock.elapsed() < 5000) {
        // A round in which the program asked nothing of the server: whatever it asked before (to map or
        // activate a window, a size) the window manager has dealt with, and nothing new is on its way.
        const unsigned int first = NextRequest();
        TheMarker().ByWindowManager();  // two requests of its own
        Deliver();
        const bool idle = NextRequest() == first + 3;
        const Reading now = Read();
        if (idle && now.Agrees() && now == before) return;
        before = now;
        QThread::msleep(2);
    }
}

// A window that has not yet been shown carries its title once it has a window on the server.
std::string Title(const QWidget* window) {
    static_cast<void>(const_cast<QWidget*>(window)->winId());
    auto reply = Own(xcb_get_property_reply(
        Connection(),
        xcb_get_property(Connection(), 0, IdOf(window), Atom("_NET_WM_NAME"), Atom("UTF8_STRING"), 0, 1024), nullptr));
    if (!reply) return {};
    return {static_cast<const char*>(xcb_get_property_value(reply.get())),
            static_cast<std::size_t>(xcb_get_property_value_length(reply.get()))};
}

toolkit::Size ClientSize(const QWidget* window) {
    auto reply = Own(xcb_get_geometry_reply(Connection(), xcb_get_geometry(Connection(), IdOf(window)), nullptr));
    return reply ? toolkit::Size{reply->width, reply->height} : toolkit::Size{};
}

toolkit::Point ClientOrigin(const QWidget* window) {
    auto reply = Own(xcb_translate_coordinates_reply(
        Connection(), xcb_translate_coordinates(Connection(), IdOf(window), Root(), 0, 0), nullptr));
    return reply ? toolkit::Point{reply->dst_x, reply->dst_y} : toolkit::Point{};
}

toolkit::Margins FrameExtents(const QWidget* window) {
    const std::vector<std::uint32_t> sides = Cardinals(IdOf(window), "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL);
    if (sides.size() != 4) return {};
    return {static_cast<int>(sides[0]), static_cast<int>(sides[2]), static_cast<int>(sides[1]),
            static_cast<int>(sides[3])};
}

toolkit::Rect Frame(const QWidget* window) {
    const toolkit::Margins frame = FrameExtents(window);
    const toolkit::Point origin = ClientOrigin(window);
    return {{origin.x - frame.left, origin.y - frame.top}, frame.Added(ClientSize(window))};
}

bool Viewable(const QWidget* window) {
    const xcb_window_t id = IdOf(window);
    if (id == XCB_WINDOW_NONE) return false;
    auto reply =
        Own(xcb_get_window_attributes_reply(Connection(), xcb_get_window_attributes(Connection(), id), nullptr));
    return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
}

toolkit::Point OnScreenAt(const QWidget* widget, toolkit::Point at) {
    const QPoint inWindow = widget->mapTo(widget->window(), QPoint(at.x, at.y));
    return ClientOrigin(widget->window()) + toolkit::Point{inWindow.x(), inWindow.y()};
}

toolkit::Rect Screen() {
    auto reply = Own(xcb_get_geometry_reply(Connection(), xcb_get_geometry(Connection(), Root()), nullptr));
    return reply ? toolkit::Rect{0, 0, reply->width, reply->height} : toolkit::Rect{};
}

QWidget* KeyboardWindow() {
    auto focus = Own(xcb_get_input_focus_reply(Connection(), xcb_get_input_focus(Connection()), nullptr));
    if (!focus) return nullptr;
    xcb_window_t window = focus->focus;
    const xcb_window_t root = Root();
    while (window != XCB_WINDOW_NONE && window != root && window != XCB_INPUT_FOCUS_POINTER_ROOT) {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (IdOf(top) == window) return top;
        auto tree = Own(xcb_query_tree_reply(Connection(), xcb_query_tree(Connection(), window), nullptr));
        if (!tree) break;
        window = tree->parent;
    }
    return nullptr;
}

toolkit::Rgb PixelAt(toolkit::Point onScreen) {
    auto image = Own(xcb_get_image_reply(
        Connection(),
        xcb_get_image(Connection(), XCB_IMAGE_FORMAT_Z_PIXMAP, Root(), static_cast<std::int16_t>(onScreen.x),
                      static_cast<std::int16_t>(onScreen.y), 1, 1, 0xffffffffU),
        nullptr));
    if (!image || xcb_get_image_data_length(image.get()) < 4) return {};
    std::uint32_t pixel = 0;
    std::memcpy(&pixel, xcb_get_image_data(image.get()), 4);  // a 24-bit screen: 0x00RRGGBB
    return {static_cast<int>((pixel >> 16) & 0xff), static_cast<int>((pixel >> 8) & 0xff),
            static_cast<int>(pixel & 0xff)};
}

void KeyDown(Keysym key) { FakeInput(XCB_KEY_PRESS, KeycodeOf(key)); }
void KeyUp(Keysym key) {
    FakeInput(XCB_KEY_RELEASE, KeycodeOf(key));
    if (KeyboardWindow() != nullptr) TheMarker().Released();
}

void PointerTo(toolkit::Point onScreen) {
    FakeInput(XCB_MOTION_NOTIFY, 0, static_cast<std::int16_t>(onScreen.x), static_cast<std::int16_t>(onScreen.y));
}

// A window manager that takes a press on a window to activate it holds the pointer until it has passed the
// press on; a release that comes before then goes to the window manager with the press.
void Button(bool down, bool onTheProgram, bool awaitPress) {
    const std::uint64_t presses = TheMarker().Presses();
    FakeInput(down ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE, 1);
    if (down) TheHands().AwaitWindowManager();
    if (down && onTheProgram && awaitPress) TheMarker().AwaitPress(presses);
    if (!down && onTheProgram) TheMarker().Released();
}

// Stamped with the server's time now: the window manager weighs a request against the user's last input.
void RequestActive(const QWidget* window) {
    ToWindowManager(window, "_NET_ACTIVE_WINDOW", {kFromTheUser, XCB_CURRENT_TIME, XCB_WINDOW_NONE});
}

// The middle of the caption's row, clear of the frame's buttons at its ends and of every other window of the
// program; two clicks there in a row wait a double-click's time apart, which would maximise the window.
void ClickCaption(const QWidget* window) {
    const toolkit::Rect frame = Frame(window);
    const int row = frame.y + FrameExtents(window).top / 2;
    const auto covered = [window](toolkit::Point at) {
        for (const QWidget* other : QApplication::topLevelWidgets()) {
            if (other == window || !Viewable(other)) continue;
            const toolkit::Rect there = Frame(other);
            if (at.x >= there.x && at.x < there.Right() && at.y >= there.y && at.y < there.Bottom()) return true;
        }
        return false;
    };
    for (int x = frame.x + 40; x < frame.Right() - 90; x += 10) {
        if (covered({x, row})) continue;
        static QElapsedTimer since;
        while (since.isValid() && since.elapsed() < 1000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        PointerTo({x, row});
        Button(true, false);
        Button(false, false);
        since.start();
        return;
    }
    RequestActive(window);
}

void RequestClose(const QWidget* window) {
    ToWindowManager(window, "_NET_CLOSE_WINDOW", {XCB_CURRENT_TIME, kFromTheUser});
}

// The frame's top-left (north-west gravity), and the client's size.
constexpr std::uint32_t kNorthWest = 1, kX = 1U << 8U, kY = 1U << 9U, kWidth = 1U << 10U, kHeight = 1U << 11U;
constexpr std::uint32_t kUsersRequest = kFromTheUser << 12U;

// Openbox answers a later request before it has acted on a move or resize of a busy client, so these wait
// for what they asked for to show (or a few seconds, when the window manager may have had its reasons).
template <typename Shown>
void AwaitShown(const Shown& shown) {
    QElapsedTimer clock;
    clock.start();
    do Settle();
    while (!shown() && clock.elapsed() < 3000);
}

void RequestFramePlace(const QWidget* window, toolkit::Point frameAt) {
    ToWindowManager(window, "_NET_MOVERESIZE_WINDOW",
                    {kNorthWest | kX | kY | kUsersRequest, static_cast<std::uint32_t>(frameAt.x),
                     static_cast<std::uint32_t>(frameAt.y), 0, 0});
    AwaitShown([window, frameAt] { return Frame(window).TopLeft() == frameAt; });
}

void RequestClientSize(const QWidget* window, toolkit::Size client) {
    ToWindowManager(window, "_NET_MOVERESIZE_WINDOW",
                    {kNorthWest | kWidth | kHeight | kUsersRequest, 0, 0, static_cast<std::uint32_t>(client.width),
                     static_cast<std::uint32_t>(client.height)});
    AwaitShown([window, client] {
        return ClientSize(window) == client && window->size() == QSize(client.width, client.height);
    });
}

}  // namespace behaviour::x11
