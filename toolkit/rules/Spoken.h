// What assistive technology is told of the controls' texts, the same on every platform.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace toolkit::rules {

// Whether a UTF-8 text holds nothing but blanks (every Unicode white space, the no-break ones too) or nothing
// at all: such a text says nothing, and is neither read nor landed on.
bool BlankOnly(std::string_view text);

// A UTF-8 text as one line: each run of blanks and line breaks as one space, none at either end.
std::string OneLine(std::string_view text);

// A text as a screen reader is told it: whole, every blank kept, and ended as a sentence (a full stop after its
// last word) where it has words and no end of its own, so that a reader that says several texts in turn pauses
// between them and never runs them together.
std::string AsSentence(std::string_view text);

// Texts that stand apart on screen, as one announcement: blank ones left out, each a sentence on one line.
std::string TextsInTurn(const std::vector<std::string>& texts);

// Reading a list of `count` items one at a time with the arrow keys: the item after `at` (before it, going
// back), or the first (the last) where none is current yet; none past either end, where the reading moves on.
std::optional<std::size_t> NextItem(std::size_t count, std::optional<std::size_t> at, bool forward);

}  // namespace toolkit::rules
