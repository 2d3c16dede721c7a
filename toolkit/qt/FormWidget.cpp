// The top-level widget behind a face Form, and the Form's face served by it.
#include "FormWidget.h"

#include "Application.h"
#include "Compositor.h"
#include "Native.h"
#include "Palette.h"
#include "Widgets.h"
#include "rules/Placement.h"
#include "rules/ScrollBars.h"

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#include <QBackingStore>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWindow>

namespace toolkit::qt {

namespace {

// Whether a button of the pointer is held down over the window: a window manager activates the window a
// click is on while it holds the press, before the program gets it.
bool PressedOn(const QWidget* window) {
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;  // none offscreen
    if (connection == nullptr)
        return QGuiApplication::mouseButtons() != Qt::NoButton && window->frameGeometry().contains(QCursor::pos());
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_query_pointer_reply_t* pointer =
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, root), nullptr);
    if (pointer == nullptr) return false;
    constexpr std::uint16_t kButtons =
        XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 | XCB_BUTTON_MASK_3 | XCB_BUTTON_MASK_4 | XCB_BUTTON_MASK_5;
    const bool pressed =
        (pointer->mask & kButtons) != 0 && window->frameGeometry().contains(QPoint(pointer->root_x, pointer->root_y));
    std::free(pointer);
    return pressed;
}

// The primary screen first, then the others of the desktop.
std::vector<Rect> ScreenRects() {
    QScreen* primary = QGuiApplication::primaryScreen();
    std::vector<Rect> screens{FromQt(primary->geometry())};
    for (QScreen* screen : primary->virtualSiblings())
        if (screen != primary) screens.push_back(FromQt(screen->geometry()));
    return screens;
}

// The contents of a form's scroll box, as the face sees them: the parent of the form's controls.
class ScrollContents : public Control {
public:
    ScrollContents(Form* form, QWidget* client) : Control(form, "Client") {
        native_ = new Native(client);
        defined_ = bounds_ = FromQt(client->geometry());
    }
};

}  // namespace

QMargins FrameAround(const QWidget* window) {
    const QWindow* handle = window->windowHandle();
    if (handle == nullptr || !window->isVisible()) return {};
    // Qt's own frame geometry of a window can lag behind its client's; the margins come from the manager.
    const QMargins frame = handle->frameMargins();
    const bool known = frame.top() > 0 && frame.left() >= 0 && frame.right() >= 0 && frame.bottom() >= 0;
    return known ? frame : QMargins();
}

void MoveFrameTo(QWidget* window, const QPoint& at, const QMargins& frame) {
    // Placed by its client area, which does not depend on what Qt knows of the frame yet.
    window->setGeometry(QRect(at + QPoint(frame.left(), frame.top()), window->size()));
}

FormWidget::FormWidget(Form* face, const FormDef& def) : QWidget(nullptr), face_(face), def_(def) {
    setObjectName(ToQt(def.name));
    setWindowTitle(ToQt(def.caption));
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(ToQFont(def.font));
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, Resolve(def.font.colour, pal));
    setPalette(pal);
    desktopPalette_ = pal;
    if (!def.scrollExtent.IsEmpty()) {
        // Contents keep their places; the scroll bars are the rule's (FitScrollBars), not Qt's own choice.
        auto* area = new QScrollArea(this);
        scroll_ = area;
        area->setFrameShape(QFrame::NoFrame);
        area->setFocusPolicy(Qt::NoFocus);
        area->viewport()->setAutoFillBackground(false);
        client_ = new QWidget;
        client_->setObjectName(QStringLiteral("Client"));
        client_->setFixedSize(ToQt(def.scrollExtent));
        area->setWidget(client_);
        client_->setAutoFillBackground(false);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(area);
    }
    const QSize client = DesignClientSize();
    if (def.border == BorderStyle::SizeToolWin) {
        resize(client);
    } else {
        setFixedSize(client);
    }
}

QSize FormWidget::DesignClientSize() const {
    if (!def_.outerSize) return ToQt(def_.size);
    return ToQt(Application::Instance().FrameMargins().Removed(def_.size));
}

QPoint FormWidget::PlacementFor(const QMargins& frame) const {
    const Size outer = FromQt(frame).Added(FromQt(DesignClientSize()));
    // The opener is the current form by its whole frame; Qt's own notion of its screen follows only its centre.
    const Form* active = Application::Instance().CurrentForm();
    std::optional<Rect> opener;
    if (active != nullptr) opener = FromQt(Widget(active)->frameGeometry());
    return ToQt(rules::PlaceForm(def_.placement, ScreenRects(), outer, opener));
}

void FormWidget::Place() {
    if (placed_) return;
    placed_ = true;
    FitOuterSize();
    move(PlacementFor(ToQt(Application::Instance().FrameMargins())));
    checkFrame_ = true;
}

void FormWidget::ApplyColours() {
    setPalette(face_->ClassicColours() ? ClassicPalette() : desktopPalette_);
    update();
}

void FormWidget::FitOuterSize() {
    if (def_.outerSize && def_.border == BorderStyle::SizeToolWin) resize(DesignClientSize());
}

void FormWidget::Present() {
    if (!placed_) ApplyColours();
    Place();
    if (def_.owner == Owner::CurrentForm) OpenOver(this, Widget(Application::Instance().CurrentForm()));
    show();
}

void FormWidget::FitScrollBars() {
    if (scroll_ == nullptr) return;
    const Size bar{scroll_->verticalScrollBar()->sizeHint().width(),
                   scroll_->horizontalScrollBar()->sizeHint().height()};
    const rules::ScrollView view = rules::ViewFor(FromQt(size()), def_.scrollExtent, bar);
    scroll_->setHorizontalScrollBarPolicy(view.horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    scroll_->setVerticalScrollBarPolicy(view.vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void FormWidget::resizeEvent(QResizeEvent* event) {
    FitScrollBars();
    QWidget::resizeEvent(event);
}

void FormWidget::closeEvent(QCloseEvent* event) {
    // From the frame: the main form ends the program, any other only hides; no handler of the program runs.
    event->ignore();
    if (face_ != nullptr) face_->Close();
}

void FormWidget::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (event->spontaneous() || face_ == nullptr) return;  // minimised: it keeps its pixels for when it comes back
    holdsHiddenFrame_ = true;
    Application& app = Application::Instance();
    app.FormHidden(face_);
    // A successor with the same caption was shown while this form was still on screen.
    QList<QWidget*> others;
    for (Form* form : app.Forms()) {
        QWidget* other = Widget(form);
        if (other != this && other->windowTitle().simplified() == windowTitle().simplified()) others.append(other);
    }
    RetellTitles(others);
}

void FormWidget::ReleaseHiddenFrame() {
    // A hidden window's backing store is a whole frame of pixels kept for nothing (most windows are shown
    // only once); shown again, the window is painted afresh.
    if (!holdsHiddenFrame_ || isVisible()) return;
    holdsHiddenFrame_ = false;
    if (QBackingStore* store = backingStore()) store->resize(QSize(0, 0));
}

void FormWidget::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    SettleFrame();
}

void FormWidget::SettleFrame() {
    // The window manager's frame is known only once the window is on screen: centre again once with it.
    if (!checkFrame_) return;
    const QMargins frame = FrameAround(this);
    if (frame.isNull()) return;
    checkFrame_ = false;
    Application& app = Application::Instance();
    if (FromQt(frame) != app.FrameMargins()) {
        app.LearnFrameMargins(FromQt(frame));
        FitOuterSize();
        MoveFrameTo(this, PlacementFor(frame), frame);
    }
}

void FormWidget::paintEvent(QPaintEvent*) {
    if (face_ == nullptr) return;
    QPainter painter(this);
    painter.fillRect(rect(), Resolve(def_.colour, palette(), face_->ClassicColours()));
    Application::Instance().FramePainted();
}

bool FormWidget::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && face_ != nullptr)
        Application::Instance().PlatformActivated(face_, PressedOn(this));  // a repeat changes nothing
    return QWidget::event(event);
}

Form* FormOf(const QWidget* window) {
    const auto* form = qobject_cast<const FormWidget*>(window);
    return form != nullptr ? form->Face() : nullptr;
}

namespace {

Control* Find(Control* container, const QWidget* widget) {
    if (Widget(container) == widget) return container;
    for (Component* part : container->Owned())
        if (auto* control = dynamic_cast<Control*>(part))
            if (Control* found = Find(control, widget)) return found;
    return nullptr;
}

}  // namespace

Control* ControlOf(const QWidget* widget) {
    Form* form = FormOf(widget->window());
    if (form == nullptr) return nullptr;
    // Qt's own parts of a control (a scroll area's viewport) stand for the control they are in.
    for (const QWidget* up = widget; up != nullptr; up = up->parentWidget())
        if (Control* control = Find(form, up)) return control;
    return form;
}

}  // namespace toolkit::qt

namespace toolkit {

using qt::Widget;

Form::Form(const FormDef& def) : Control(nullptr, def.name), def_(def) {
    auto* widget = new qt::FormWidget(this, def_);
    native_ = new Native(widget);
    defined_ = bounds_ = qt::FromQt(widget->rect());  // its client area as made
    if (widget->Client() != widget) client_ = new qt::ScrollContents(this, widget->Client());
    Application::Instance().Register(this);
}

Form::~Form() {
    Widget(this)->Detach();
    Application::Instance().Unregister(this);
}

void Form::Present() { Widget(this)->Present(); }
void Form::Hide() { Widget(this)->hide(); }
bool Form::OnScreen() const { return Widget(this)->isVisible(); }
void Form::ApplyColours() { Widget(this)->ApplyColours(); }
void Form::BringToFront() {
    Widget(this)->raise();
    Widget(this)->activateWindow();
}
void Form::ReleaseHiddenFrame() { Widget(this)->ReleaseHiddenFrame(); }
// Qt's application-modal box keeps input from every other window itself.
void Form::SetTakesInput(bool) {}

}  // namespace toolkit
