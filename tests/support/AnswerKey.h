// The right option of each item, 1 to 12, written down independently of the engine's table: the one key of
// every test (the shell tests read it through quiz_facts).
#pragma once

#include <array>

inline constexpr std::array<int, 12> kAnswerKey = {2, 2, 3, 1, 3, 3, 1, 3, 1, 1, 3, 1};
