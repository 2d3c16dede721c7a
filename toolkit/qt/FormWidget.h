// The top-level widget behind a face Form: frame kind, placement, show/hide/close, activation and focus.
#pragma once

#include "Form.h"

#include <QMargins>
#include <QScrollArea>
#include <QWidget>

namespace toolkit::qt {

// The frame the window manager has put round a top-level window on screen; null while it is not known.
QMargins FrameAround(const QWidget* window);
// Puts the top-left of a window's frame at `at`, the frame being `frame`.
void MoveFrameTo(QWidget* window, const QPoint& at, const QMargins& frame);

class FormWidget : public QWidget {
    Q_OBJECT
public:
    FormWidget(Form* face, const FormDef& def);

    Form* Face() const { return face_; }
    // The face is going: what the widget still gets while Qt takes it down (a hide, the pointer's leave as
    // its children go) reaches no form.
    void Detach() { face_ = nullptr; }
    // On screen, placed at its first show (see Form::Present).
    void Present();

    // In the program's scheme, as it is now (Application::ClassicColours).
    void ApplyColours();
    void ReleaseHiddenFrame();

    // The parent of the form's own controls: the form itself, or its scrolling contents.
    QWidget* Client() { return client_ != nullptr ? client_ : this; }
    BorderStyle Border() const { return def_.border; }
    // The client size the definition asks for (with an outer size, less the frame).
    QSize DesignClientSize() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    void Place();
    // A window given by its outer size gets the client area that leaves room for the frame.
    void FitOuterSize();
    // Once the real frame is known: placed again with it, if it is not the frame the form was placed with.
    void SettleFrame();
    // The scroll box's bars as the rule has them for the client's size now (rules/ScrollBars.h).
    void FitScrollBars();
    QPoint PlacementFor(const QMargins& frame) const;

    Form* face_;
    FormDef def_;
    bool placed_ = false;
    bool holdsHiddenFrame_ = false;
    bool checkFrame_ = false;
    QPalette desktopPalette_;  // the desktop's, with the form's text colour
    QWidget* client_ = nullptr;
    QScrollArea* scroll_ = nullptr;
};

}  // namespace toolkit::qt
