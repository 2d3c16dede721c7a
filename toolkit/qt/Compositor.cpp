// What differs where the compositor, not the program, decides where windows go (Wayland).
#include "Compositor.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace toolkit {

bool CompositorPlacesWindows() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

void OpenOver(QWidget* window, const QWidget* owner) {
    if (!CompositorPlacesWindows()) return;
    QWindow* parent = owner != nullptr && owner->isVisible() ? owner->windowHandle() : nullptr;
    // The shell surface takes its parent when it is created, as the window is shown.
    window->winId();
    window->windowHandle()->setTransientParent(parent);
}

void RetellTitles(const QList<QWidget*>& windows) {
    if (!CompositorPlacesWindows()) return;
    // A compositor takes a title again only when it differs from the last one, so the window first says it with
    // one more trailing blank, which no title bar shows (kwin collapses blank runs), then as it is; both go out
    // together, before the compositor draws anything with them.
    for (QWidget* window : windows) {
        QWindow* handle = window->windowHandle();
        if (!window->isVisible() || handle == nullptr) continue;
        handle->setTitle(window->windowTitle() + QLatin1Char(' '));
        handle->setTitle(window->windowTitle());
    }
}

}  // namespace toolkit
