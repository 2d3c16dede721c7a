// Where a window goes when it is first shown: the rules as functions of the screens' rectangles.
#include "Placement.h"

#include <QRegion>
#include <algorithm>

namespace toolkit {
namespace {

qint64 Area(const QRect& r) { return r.isEmpty() ? 0 : qint64(r.width()) * r.height(); }

qint64 AreaOf(const QRegion& region) {
    qint64 sum = 0;
    for (const QRect& r : region) sum += Area(r);
    return sum;
}

// The least move of [start, start + length) into [low, low + room); a span longer than the room
// starts at its beginning.
int Clamp(int start, int length, int low, int room) {
    if (length >= room) return low;
    return std::clamp(start, low, low + room - length);
}

}  // namespace

qsizetype ScreenHoldingMost(const QList<QRect>& screens, const QRect& window) {
    qsizetype best = 0;
    qint64 bestArea = 0;
    for (qsizetype i = 0; i < screens.size(); ++i) {
        const qint64 area = Area(window & screens[i]);
        if (area > bestArea) {
            best = i;
            bestArea = area;
        }
    }
    return best;
}

QPoint CentreOnScreen(const QRect& screen, const QSize& outer) {
    return screen.topLeft() + QPoint(std::max(0, (screen.width() - outer.width()) / 2),
                                     std::max(0, (screen.height() - outer.height()) / 2));
}

QPoint CentreOnDesktop(const QList<QRect>& screens, const QSize& outer) {
    if (screens.isEmpty()) return {0, 0};
    QRect desktop;
    QRegion covered;
    for (const QRect& s : screens) {
        desktop |= s;
        covered += s;
    }
    const QPoint centre = CentreOnScreen(desktop, outer);
    const QRect window(centre, outer);
    // What runs past the desktop itself (a window larger than it) is no gap between monitors.
    const QRegion inside = QRegion(window & desktop);
    if (AreaOf(inside - covered) == 0) return centre;

    const QRect& best = screens[ScreenHoldingMost(screens, window)];
    return {Clamp(window.left(), window.width(), best.left(), best.width()),
            Clamp(window.top(), window.height(), best.top(), best.height())};
}

}  // namespace toolkit
