// The input gate: what a form no longer on screen, a modal box and a double click's second half drop.
#include "InputGate.h"

#include <cstdlib>

namespace toolkit::rules {

bool InputGate::FormTakesInput(const Input& input, bool modalBoxUp) {
    if (input.kind == InputKind::Release && dropping_) {
        dropping_ = false;
        return false;
    }
    if (!input.formOnScreen || modalBoxUp) return false;
    if (input.kind != InputKind::Press) return true;
    if (dropping_) return false;  // the double-click event that follows a dropped press
    const bool secondHalf = pressed_ && input.form != pressForm_ && input.ms >= pressMs_ &&
                            input.ms - pressMs_ <= input.doubleClickMs &&
                            std::abs(input.at.x - pressAt_.x) <= input.doubleClickSlop &&
                            std::abs(input.at.y - pressAt_.y) <= input.doubleClickSlop;
    if (secondHalf) {
        dropping_ = true;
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
