// Where a window goes when it is first shown: centred on a screen or on the desktop, kept off the gaps.
#include "Placement.h"

#include <algorithm>
#include <cstdint>

namespace toolkit::rules {
namespace {

std::int64_t Area(const Rect& r) { return r.IsEmpty() ? 0 : std::int64_t(r.width) * r.height; }

// The area that the union of `rects` covers, counted once where they overlap.
std::int64_t UnionArea(const std::vector<Rect>& rects) {
    std::vector<int> xs, ys;
    for (const Rect& r : rects) {
        if (r.IsEmpty()) continue;
        xs.insert(xs.end(), {r.x, r.Right()});
        ys.insert(ys.end(), {r.y, r.Bottom()});
    }
    std::sort(xs.begin(), xs.end());
    std::sort(ys.begin(), ys.end());
    std::int64_t sum = 0;
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
        for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
            const Rect cell(xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]);
            if (cell.IsEmpty()) continue;
            const bool covered = std::any_of(rects.begin(), rects.end(), [&cell](const Rect& r) {
                return !r.IsEmpty() && r.x <= cell.x && cell.Right() <= r.Right() && r.y <= cell.y &&
                       cell.Bottom() <= r.Bottom();
            });
            if (covered) sum += Area(cell);
        }
    }
    return sum;
}

// The least move of [start, start + length) into [low, low + room); a span longer than the room
// starts at its beginning.
int Clamp(int start, int length, int low, int room) {
    if (length >= room) return low;
    return std::clamp(start, low, low + room - length);
}

}  // namespace

std::size_t ScreenHoldingMost(const std::vector<Rect>& screens, const Rect& window) {
    std::size_t best = 0;
    std::int64_t bestArea = 0;
    for (std::size_t i = 0; i < screens.size(); ++i) {
        const std::int64_t area = Area(window.Intersected(screens[i]));
        if (area > bestArea) {
            best = i;
            bestArea = area;
        }
    }
    return best;
}

Point CentreOnScreen(const Rect& screen, Size outer) {
    return screen.TopLeft() +
           Point{std::max(0, (screen.width - outer.width) / 2), std::max(0, (screen.height - outer.height) / 2)};
}

Point CentreOnDesktop(const std::vector<Rect>& screens, Size outer) {
    if (screens.empty()) return {0, 0};
    Rect desktop;
    for (const Rect& s : screens) desktop = desktop.United(s);
    const Point centre = CentreOnScreen(desktop, outer);
    const Rect window(centre, outer);
    // What runs past the desktop itself (a window larger than it) is no gap between monitors.
    const Rect inside = window.Intersected(desktop);
    std::vector<Rect> onScreens;
    onScreens.reserve(screens.size());
    for (const Rect& s : screens) onScreens.push_back(inside.Intersected(s));
    if (UnionArea(onScreens) == Area(inside)) return centre;

    const Rect& best = screens[ScreenHoldingMost(screens, window)];
    return {Clamp(window.x, window.width, best.x, best.width), Clamp(window.y, window.height, best.y, best.height)};
}

Point PlaceForm(Placement placement, const std::vector<Rect>& screens, Size outer, const std::optional<Rect>& opener) {
    if (screens.empty()) return {0, 0};
    if (placement == Placement::DesktopCenter) return CentreOnDesktop(screens, outer);
    return CentreOnScreen(screens[opener ? ScreenHoldingMost(screens, *opener) : 0], outer);
}

}  // namespace toolkit::rules
