// A top-level window of the program: frame kind, placement, show/hide/close, activation and focus.
#pragma once

#include "Style.h"
#include "TabOrder.h"

#include <QMargins>
#include <QPointer>
#include <QWidget>
#include <functional>

#include <QAbstractButton>

namespace toolkit {

enum class BorderStyle { ToolWindow, SizeToolWin, Dialog };
enum class Placement { DesktopCenter, ScreenCenter };
// The window a form belongs to while it is on screen: none, or the form that was current when it was shown.
enum class Owner { None, CurrentForm };

struct FormDef {
    QString name;
    QString caption;
    QSize size;  // the client area, or the whole window when outerSize is set
    bool outerSize = false;
    BorderStyle border = BorderStyle::ToolWindow;
    Placement placement = Placement::DesktopCenter;
    Owner owner = Owner::None;  // where the compositor places windows, it opens the form over its owner
    Colour colour = clGradientInactiveCaption;
    Font font = DefaultFont();
    QSize scrollExtent;  // set: the client scrolls over contents of this size
};

// The frame the window manager has put round a top-level window on screen; null while it is not known.
QMargins FrameAround(const QWidget* window);
// Puts the top-left of a window's frame at `at`, the frame being `frame`.
void MoveFrameTo(QWidget* window, const QPoint& at, const QMargins& frame);

class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(const FormDef& def);
    ~Form() override;

    // Shows the form (show handler, placement at the first show, then activation); on a form already
    // on screen only brings it to the front and activates it.
    void Show();
    void Hide();
    // Closing the main form ends the program; closing any other form hides it.
    void Close();

    // Bindings of the form's events; a form binds its own handlers here, by name.
    void OnShow(std::function<void()> handler) { onShow_ = std::move(handler); }
    void OnActivate(std::function<void()> handler) { onActivate_ = std::move(handler); }
    void SetDefaultButton(QAbstractButton* button) { defaultButton_ = button; }
    QAbstractButton* DefaultButton() const { return defaultButton_; }

    // Keyboard rules of the program's windows.
    void FocusFirstTabStop();
    void FocusNextTabStop(bool forward);
    void FocusSibling(QWidget* from, bool forward);
    void RememberFocus(QWidget* widget) { lastFocus_ = widget; }

    // Whether the form draws in the design's classic light colours instead of the desktop's (see ChooseColours).
    bool ClassicColours() const { return classic_; }

    // Called by the application when this form becomes the program's current form.
    void BecameCurrent();
    // Called by the application once the next frame is on screen: a hidden form gives back its pixels.
    void ReleaseHiddenFrame();

    // The parent of the form's own controls: the form itself, or its scrolling contents.
    QWidget* Client() { return client_ != nullptr ? client_ : this; }

    BorderStyle Border() const { return def_.border; }

    // The client size the definition asks for (with an outer size, less the frame).
    QSize DesignClientSize() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    void Place();
    // Decided once, before the first show: the classic colours when the desktop's would leave a navy or
    // red text less readable than kReadableContrast.
    void ChooseColours();
    // A window given by its outer size gets the client area that leaves room for the frame.
    void FitOuterSize();
    // Once the real frame is known: placed again with it, if it is not the frame the form was placed with.
    void SettleFrame();
    QPoint PlacementFor(const QMargins& frame) const;

    FormDef def_;
    std::function<void()> onShow_;
    std::function<void()> onActivate_;
    QPointer<QAbstractButton> defaultButton_;
    QPointer<QWidget> lastFocus_;
    bool placed_ = false;
    bool holdsHiddenFrame_ = false;
    bool checkFrame_ = false;
    bool classic_ = false;
    QWidget* client_ = nullptr;
};

}  // namespace toolkit
