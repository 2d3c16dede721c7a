// The keyboard rules of the program's forms, as decisions over keys and over the controls in order.
#include "Keyboard.h"

namespace toolkit::rules {

// Turns a key into a rule and finds the position a move lands on. Nothing here keeps state between
// calls. RuleFor only names the move; NextInCycle searches positions with a test the caller
// supplies.
KeyRule RuleFor(Key key, bool shift, bool otherModifiers) {
    if (otherModifiers) return KeyRule::Platform;
    switch (key) {
    case Key::Tab:
        return shift ? KeyRule::PreviousTabStop : KeyRule::NextTabStop;
    case Key::Backtab:
        return KeyRule::PreviousTabStop;
    case Key::Right:
    case Key::Down:
        return KeyRule::NextSibling;
    case Key::Left:
    case Key::Up:
        return KeyRule::PreviousSibling;
    case Key::Enter:
        return KeyRule::Press;
    case Key::Escape:
        return KeyRule::Nothing;
    case Key::Other:
        break;
    }
    return KeyRule::Platform;
}

bool IsTabStop(ControlKind kind, bool checked) {
    return kind == ControlKind::PushButton || (kind == ControlKind::RadioButton && checked);
}

std::optional<std::size_t> NextInCycle(std::size_t count, std::size_t at, bool forward,
                                       const std::function<bool(std::size_t)>& accept) {
    for (std::size_t step = 1; step <= count; ++step) {
        // Adding count before subtracting keeps the unsigned value from wrapping: with count 3 and
        // at 0, going back tries 2, 1, then 0, the start itself last.
        const std::size_t candidate = forward ? (at + step) % count : (at + count - step % count) % count;
        if (accept(candidate)) return candidate;
    }
    return std::nullopt;
}

}  // namespace toolkit::rules
