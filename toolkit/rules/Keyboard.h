// The keyboard rules of the program's forms: Tab among tab stops, arrows among siblings, Enter on buttons.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>

namespace toolkit::rules {

enum class Key { Tab, Backtab, Left, Right, Up, Down, Enter, Escape, Other };

enum class KeyRule {
    Platform,         // the platform's own handling
    NextTabStop,      // Tab: the next tab stop of the form, wrapping round
    PreviousTabStop,  // Shift+Tab
    NextSibling,      // Right, Down: the next control of the same parent, checked if it is an option
    PreviousSibling,  // Left, Up
    Press,            // Enter: the focused push button, else the form's default button; never on a repeat
    Nothing,          // Esc: the forms have no cancel button
};

// What a key does on a form; `shift` is the only modifier that leaves the rules in force.
KeyRule RuleFor(Key key, bool shift, bool otherModifiers);

// The kinds of control the rules tell apart.
enum class ControlKind { PushButton, RadioButton, Other };
// Whether a control takes part in Tab: push buttons always, options while checked, nothing else.
bool IsTabStop(ControlKind kind, bool checked);

// The first of `count` controls in a cycle after the one at `at` (before it, going back) that `accept`
// takes, wrapping round; none when no control is taken.
std::optional<std::size_t> NextInCycle(std::size_t count, std::size_t at, bool forward,
                                       const std::function<bool(std::size_t)>& accept);

}  // namespace toolkit::rules
