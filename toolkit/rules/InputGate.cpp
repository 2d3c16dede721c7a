// The input gate: what a form no longer on screen, a modal box and a double click's second half drop.
#include "InputGate.h"

#include <cstdlib>

namespace toolkit::rules {

namespace {

// Whether `later` comes within the double-click interval and distance of a press at `at`, `ms`.
bool Near(Point at, std::int64_t ms, const Input& later) {
    return later.ms >= ms && later.ms - ms <= later.doubleClickMs &&
           std::abs(later.at.x - at.x) <= later.doubleClickSlop && std::abs(later.at.y - at.y) <= later.doubleClickSlop;
}

}  // namespace

bool InputGate::FormTakesInput(const Input& input, bool modalBoxUp) {
    // A press of its own ends the drop, whether or not the platform delivered the dropped press's release;
    // what comes with the dropped press (a double-click event) has its time and place.
    const bool withDropped = input.ms == droppedMs_ && input.at == droppedAt_;
    if (input.kind == InputKind::Press && dropping_ && !withDropped) dropping_ = false;
    if (input.kind == InputKind::Release && dropping_) {
        dropping_ = false;
        return false;
    }
    if (!input.formOnScreen || modalBoxUp) return false;
    if (input.kind != InputKind::Press) return true;
    if (dropping_) return false;  // the double-click event that comes with the dropped press
    if (pressed_ && input.form != pressForm_ && Near(pressAt_, pressMs_, input)) {
        dropping_ = true;
        droppedAt_ = input.at;
        droppedMs_ = input.ms;
        pressed_ = false;  // a third click is a click of its own
        return false;
    }
    pressed_ = true;
    pressForm_ = input.form;
    pressAt_ = input.at;
    pressMs_ = input.ms;
    return true;
}

}  // namespace toolkit::rules
