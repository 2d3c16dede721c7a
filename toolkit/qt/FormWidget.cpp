// The top-level widget behind a face Form, and the Form's face served by it.
#include "FormWidget.h"

#include "AccessibleInterfaces.h"
#include "Application.h"
#include "Compositor.h"
#include "Native.h"
#include "Palette.h"
#include "TabOrder.h"
#include "Widgets.h"
#include "rules/Colours.h"
#include "rules/Keyboard.h"
#include "rules/Placement.h"
#include "rules/Spoken.h"

#include <QBackingStore>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWindow>

namespace toolkit::qt {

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
    const std::optional<std::size_t> next = rules::NextInCycle(
        static_cast<std::size_t>(controls.size()), static_cast<std::size_t>(at), forward, [&](std::size_t i) {
            QWidget* candidate = controls[static_cast<qsizetype>(i)];
            return Usable(candidate) && accept(candidate);
        });
    return next ? controls[static_cast<qsizetype>(*next)] : nullptr;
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
    ScrollContents(Form* form, QWidget* client) : Control(form, "Client") { native_ = new Native(client); }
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
        // Contents keep their places; scroll bars appear once the client area is smaller than they are.
        auto* area = new QScrollArea(this);
        area->setFrameShape(QFrame::NoFrame);
        area->setFocusPolicy(Qt::NoFocus);
        area->viewport()->setAutoFillBackground(false);
        client_ = new QWidget;
        client_->setObjectName(QStringLiteral("Client"));
        client_->setProperty("toolkitContainer", true);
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

QAbstractButton* FormWidget::DefaultButton() const { return Widget(face_->DefaultButton()); }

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

bool FormWidget::RestoreFocus() {
    if (!lastFocus_ || lastFocus_->window() != this || !Usable(lastFocus_)) return false;
    lastFocus_->setFocus(Qt::ActiveWindowFocusReason);
    return true;
}

void FormWidget::FocusFirstTabStop() {
    QList<QWidget*> order;
    CollectTabOrder(this, order);
    if (QWidget* first = NextInCycle(order, order.size() - 1, true, IsTabStop)) first->setFocus(Qt::TabFocusReason);
}

void FormWidget::FocusNextTabStop(bool forward) {
    QList<QWidget*> order;
    CollectTabOrder(this, order);
    qsizetype at = order.indexOf(focusWidget());
    if (at < 0) at = forward ? order.size() - 1 : 0;
    if (QWidget* next = NextInCycle(order, at, forward, IsTabStop))
        next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

void FormWidget::FocusSibling(QWidget* from, bool forward) {
    if (from == this || from->parentWidget() == nullptr) {
        FocusFirstTabStop();
        return;
    }
    if (StepThroughItems(from, forward)) return;
    const QList<QWidget*> siblings = WindowedChildren(from->parentWidget());
    const qsizetype at = siblings.indexOf(from);
    if (at < 0) return;
    // A text of blanks says nothing: the arrows pass over it.
    QWidget* next = NextInCycle(siblings, at, forward, [](const QWidget* sibling) {
        const auto* text = qobject_cast<const TextWidget*>(sibling);
        return text == nullptr || !rules::BlankOnly(text->text().toStdString());
    });
    if (next == nullptr) return;
    next->setFocus(Qt::OtherFocusReason);
    EnterItems(next, forward);
    if (auto* radio = qobject_cast<QRadioButton*>(next)) radio->setChecked(true);
}

void FormWidget::closeEvent(QCloseEvent* event) {
    // From the frame: the main form ends the program, any other only hides; no handler of the program runs.
    event->ignore();
    face_->Close();
}

void FormWidget::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (event->spontaneous()) return;  // minimised: it keeps its pixels for when it comes back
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
    QPainter painter(this);
    painter.fillRect(rect(), Resolve(def_.colour, palette(), face_->ClassicColours()));
    Application::Instance().FramePainted();
}

bool FormWidget::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        Application::Instance().PlatformActivated(face_);  // a repeat changes nothing
    return QWidget::event(event);
}

Form* FormOf(const QWidget* window) {
    const auto* form = qobject_cast<const FormWidget*>(window);
    return form != nullptr ? form->Face() : nullptr;
}

}  // namespace toolkit::qt

namespace toolkit {

using qt::Widget;

Form::Form(const FormDef& def) : Control(nullptr, def.name), def_(def) {
    auto* widget = new qt::FormWidget(this, def_);
    native_ = new Native(widget);
    if (widget->Client() != widget) client_ = new qt::ScrollContents(this, widget->Client());
    Application::Instance().Register(this);
}

Form::~Form() { Application::Instance().Unregister(this); }

void Form::Present() { Widget(this)->Present(); }
void Form::Hide() { Widget(this)->hide(); }
bool Form::OnScreen() const { return Widget(this)->isVisible(); }
void Form::ApplyColours() { Widget(this)->ApplyColours(); }
bool Form::RestoreFocus() { return Widget(this)->RestoreFocus(); }
void Form::FocusFirstTabStop() { Widget(this)->FocusFirstTabStop(); }
void Form::BringToFront() {
    Widget(this)->raise();
    Widget(this)->activateWindow();
}
void Form::ReleaseHiddenFrame() { Widget(this)->ReleaseHiddenFrame(); }
// Qt's application-modal box keeps input from every other window itself.
void Form::SetTakesInput(bool) {}

}  // namespace toolkit
