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

}  // namespace toolkit
