// The standard information message box.
#include "Dialogs.h"

#include "AccessibleInterfaces.h"
#include "Application.h"
#include "FormWidget.h"
#include "Native.h"
#include "TitleBar.h"
#include "rules/Placement.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QIcon>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <memory>

namespace toolkit::qt {
namespace {

// The box as the platform shows it: wide enough for the window manager to show its caption whole, its
// frame centred on the primary screen (placed with the frame learnt from the program's windows, and once
// more with its own frame when that is known), and a button without Qt's icon.
class NoticeBox : public QMessageBox {
public:
    NoticeBox(const QString& text, QWidget* owner)
        : QMessageBox(QMessageBox::Information, QStringLiteral("Information"), text, QMessageBox::Ok, owner) {
        button(QMessageBox::Ok)->setIcon(QIcon());
        // A text that cannot be selected, as on every platform's own box: a selectable one is edited through a
        // document of Qt's own, whose changes Qt 6.8 reports as errors of assistive technology.
        setTextInteractionFlags(Qt::NoTextInteraction);
        NameNoticeIcon(this);
    }

protected:
    void showEvent(QShowEvent* event) override {
        // The box sizes itself to its contents as it is shown; its buttons' row is made as wide as the caption needs.
        const QMargins frame = ToQt(Application::Instance().FrameMargins());
        const int width = ClientWidthForCaption(CurrentTitleBarLook(), windowTitle(), frame.top());
        if (auto* buttons = findChild<QDialogButtonBox*>(); buttons != nullptr && layout() != nullptr) {
            const QMargins margins = layout()->contentsMargins();
            buttons->setMinimumWidth(width - margins.left() - margins.right());
        }
        QMessageBox::showEvent(event);
        MoveFrameTo(this, Centred(frame), frame);
        checkFrame_ = true;
    }

    void moveEvent(QMoveEvent* event) override {
        QMessageBox::moveEvent(event);
        Settle();
    }

    bool event(QEvent* event) override {
        const bool handled = QMessageBox::event(event);
        if (event->type() == QEvent::WindowActivate) Settle();
        return handled;
    }

private:
    QPoint Centred(const QMargins& frame) const {
        const QSize outer = size() + QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
        return ToQt(rules::CentreOnScreen(FromQt(QGuiApplication::primaryScreen()->geometry()), FromQt(outer)));
    }

    // Once on screen with its real frame: centre it again if it is not where that frame puts it.
    void Settle() {
        if (!checkFrame_) return;
        const QMargins frame = FrameAround(this);
        if (frame.isNull()) return;
        checkFrame_ = false;
        const QPoint wanted = Centred(frame);
        if (geometry().topLeft() != wanted + QPoint(frame.left(), frame.top())) MoveFrameTo(this, wanted, frame);
    }

    bool checkFrame_ = false;
};

}  // namespace
}  // namespace toolkit::qt

namespace toolkit {

void ShowInformation(std::string_view text) {
    QPointer<QWidget> owner = qt::Widget(Application::Instance().CurrentForm());
    const QString name = QStringLiteral("MessageBox");
    // Each form keeps its box, hidden between showings: a screen reader keeps asking after a window it has
    // seen (Orca 48 after the box it last had the focus in), and of a destroyed one it asks in vain.
    auto* box =
        owner ? static_cast<qt::NoticeBox*>(owner->findChild<QMessageBox*>(name, Qt::FindDirectChildrenOnly)) : nullptr;
    std::unique_ptr<qt::NoticeBox> ownerless;
    if (box == nullptr) {
        // The form is the box's parent, so Qt makes it the box's transient parent too (WM_TRANSIENT_FOR on X11,
        // the toplevel's parent on Wayland, where the compositor alone decides where the box goes).
        box = new qt::NoticeBox(qt::ToQt(text), owner);
        if (!owner) ownerless.reset(box);
        box->setObjectName(name);
        box->setDefaultButton(QMessageBox::Ok);
        box->button(QMessageBox::Ok)->setText(QStringLiteral("OK"));  // not Qt's translation of it
        box->setEscapeButton(QMessageBox::Ok);
        box->setWindowModality(Qt::ApplicationModal);
    }
    box->setText(qt::ToQt(text));
    const Application::ModalBox modal;
    box->exec();
}

}  // namespace toolkit
