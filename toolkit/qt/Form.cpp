// A top-level window of the program: frame kind, placement, show/hide/close, activation and focus.
#include "Form.h"

#include "Application.h"
#include "Compositor.h"
#include "Controls.h"
#include "Placement.h"

#include <QAbstractButton>
#include <QBackingStore>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWindow>

namespace toolkit {

namespace {

// The flattened tab order, depth first through the panels.
void CollectTabOrder(const QWidget* parent, QList<QWidget*>& out) {
    for (QWidget* child : WindowedChildren(parent)) {
        out.append(child);
        CollectTabOrder(child, out);
    }
}

bool Usable(const QWidget* widget) { return widget->isVisibleTo(widget->window()) && widget->isEnabled(); }

// The first usable control after `at` (before it, going back) that `accept` takes, wrapping round.
template <class Accept>
QWidget* NextInCycle(const QList<QWidget*>& controls, qsizetype at, bool forward, Accept accept) {
    const qsizetype n = controls.size();
    for (qsizetype step = 1; step <= n; ++step) {
        QWidget* candidate = controls[((at + (forward ? step : -step)) % n + n) % n];
        if (Usable(candidate) && accept(candidate)) return candidate;
    }
    return nullptr;
}

// The primary screen first, then the others of the desktop.
QList<QRect> ScreenRects() {
    QScreen* primary = QGuiApplication::primaryScreen();
    QList<QRect> screens{primary->geometry()};
    for (QScreen* screen : primary->virtualSiblings())
        if (screen != primary) screens.append(screen->geometry());
    return screens;
}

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

Form::Form(const FormDef& def) : QWidget(nullptr), def_(def) {
    setObjectName(def.name);
    setWindowTitle(def.caption);
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(def.font.ToQFont());
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, def.font.colour.Resolve(pal));
    setPalette(pal);
    if (!def.scrollExtent.isEmpty()) {
        // Contents keep their places; scroll bars appear once the client area is smaller than they are.
        auto* area = new QScrollArea(this);
        area->setFrameShape(QFrame::NoFrame);
        area->setFocusPolicy(Qt::NoFocus);
        area->viewport()->setAutoFillBackground(false);
        client_ = new QWidget;
        client_->setObjectName(QStringLiteral("Client"));
        client_->setProperty("toolkitContainer", true);
        client_->setFixedSize(def.scrollExtent);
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
    Application::Instance().Register(this);
}

Form::~Form() { Application::Instance().Unregister(this); }

QSize Form::DesignClientSize() const {
    if (!def_.outerSize) return def_.size;
    const QMargins frame = Application::Instance().FrameMargins();
    return def_.size - QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
}

QPoint Form::PlacementFor(const QMargins& frame) const {
    const QSize outer = DesignClientSize() + QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    const QList<QRect> screens = ScreenRects();
    if (def_.placement == Placement::DesktopCenter) return CentreOnDesktop(screens, outer);
    // The screen that holds most of the active window; Qt's own notion follows only its centre point.
    const Form* active = Application::Instance().CurrentForm();
    const qsizetype at = active != nullptr ? ScreenHoldingMost(screens, active->frameGeometry()) : 0;
    return CentreOnScreen(screens[at], outer);
}

void Form::Place() {
    if (placed_) return;
    placed_ = true;
    FitOuterSize();
    move(PlacementFor(Application::Instance().FrameMargins()));
    checkFrame_ = true;
}

void Form::ChooseColours() {
    const QColor navy = clNavy.Resolve({}), red = clRed.Resolve({});
    for (const QWidget* control : findChildren<QWidget*>()) {
        if (qobject_cast<const QAbstractButton*>(control) != nullptr &&
            qobject_cast<const QRadioButton*>(control) == nullptr)
            continue;  // a push button's caption stands on its own face
        const QColor text = control->palette().color(QPalette::WindowText);
        if (text != navy && text != red) continue;
        // What shows behind a text is the colour of the nearest panel, or of the form itself.
        const Colour* behind = &def_.colour;
        for (const QWidget* up = control->parentWidget(); up != nullptr && up != this; up = up->parentWidget()) {
            if (const auto* panel = qobject_cast<const Panel*>(up)) {
                behind = &panel->Background();
                break;
            }
        }
        if (behind->IsDesktops() && Contrast(text, behind->Resolve(palette())) < kReadableContrast) {
            classic_ = true;
            setPalette(ClassicPalette());
            return;
        }
    }
}

void Form::FitOuterSize() {
    if (def_.outerSize && def_.border == BorderStyle::SizeToolWin) resize(DesignClientSize());
}

void Form::Show() {
    Application& app = Application::Instance();
    if (!isVisible()) {
        app.Invoke(onShow_, OnFailure::Report);
        if (!placed_) ChooseColours();
        Place();
        if (def_.owner == Owner::CurrentForm) OpenOver(this, app.CurrentForm());
        QWidget::show();
    }
    raise();
    activateWindow();
    app.MakeCurrent(this);
}

void Form::Hide() { hide(); }

void Form::Close() {
    Application& app = Application::Instance();
    if (this == app.MainForm()) app.Terminate();
    hide();
}

void Form::BecameCurrent() {
    if (lastFocus_ && lastFocus_->window() == this && Usable(lastFocus_)) {
        lastFocus_->setFocus(Qt::ActiveWindowFocusReason);
    } else {
        FocusFirstTabStop();
    }
    Application::Instance().Invoke(onActivate_, OnFailure::Report);
}

void Form::FocusFirstTabStop() {
    QList<QWidget*> order;
    CollectTabOrder(this, order);
    if (QWidget* first = NextInCycle(order, order.size() - 1, true, IsTabStop)) first->setFocus(Qt::TabFocusReason);
}

void Form::FocusNextTabStop(bool forward) {
    QList<QWidget*> order;
    CollectTabOrder(this, order);
    qsizetype at = order.indexOf(focusWidget());
    if (at < 0) at = forward ? order.size() - 1 : 0;
    if (QWidget* next = NextInCycle(order, at, forward, IsTabStop))
        next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

void Form::FocusSibling(QWidget* from, bool forward) {
    if (from == this || from->parentWidget() == nullptr) {
        FocusFirstTabStop();
        return;
    }
    const QList<QWidget*> siblings = WindowedChildren(from->parentWidget());
    const qsizetype at = siblings.indexOf(from);
    if (at < 0) return;
    QWidget* next = NextInCycle(siblings, at, forward, [](const QWidget*) { return true; });
    if (next == nullptr) return;
    next->setFocus(Qt::OtherFocusReason);
    if (auto* radio = qobject_cast<QRadioButton*>(next)) radio->setChecked(true);
}

void Form::closeEvent(QCloseEvent* event) {
    // From the frame: the main form ends the program, any other only hides; no handler of the program runs.
    event->ignore();
    Close();
}

void Form::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (event->spontaneous()) return;  // minimised: it keeps its pixels for when it comes back
    holdsHiddenFrame_ = true;
    Application& app = Application::Instance();
    app.FormHidden(this);
    // A successor with the same caption was shown while this form was still on screen.
    QList<QWidget*> others;
    for (Form* form : app.Forms())
        if (form != this && form->windowTitle().simplified() == windowTitle().simplified()) others.append(form);
    RetellTitles(others);
}

void Form::ReleaseHiddenFrame() {
    // A hidden window's backing store is a whole frame of pixels kept for nothing (most windows are shown
    // only once); shown again, the window is painted afresh.
    if (!holdsHiddenFrame_ || isVisible()) return;
    holdsHiddenFrame_ = false;
    if (QBackingStore* store = backingStore()) store->resize(QSize(0, 0));
}

void Form::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    SettleFrame();
}

void Form::SettleFrame() {
    // The window manager's frame is known only once the window is on screen: centre again once with it.
    if (!checkFrame_) return;
    const QMargins frame = FrameAround(this);
    if (frame.isNull()) return;
    checkFrame_ = false;
    Application& app = Application::Instance();
    if (frame != app.FrameMargins()) {
        app.LearnFrameMargins(frame);
        FitOuterSize();
        MoveFrameTo(this, PlacementFor(frame), frame);
    }
}

void Form::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), def_.colour.Resolve(palette(), classic_));
    Application::Instance().FramePainted();
}

bool Form::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) Application::Instance().MakeCurrent(this);  // a repeat changes nothing
    return QWidget::event(event);
}

}  // namespace toolkit
