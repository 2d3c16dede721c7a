// The score of the run, shared by every window of the program, and where the run stands.
#pragma once

#include "QuizEngine.h"

#include <cstdint>
#include <type_traits>

// The windows hand it to quiz::QuizFlow::Advance, which takes an int&.
static_assert(std::is_same_v<std::int32_t, int>);

// Starts at 0 on every start of the program and only ever grows, by Advance.
inline std::int32_t Score = 0;

// The question whose Next counts now; Advance refuses every other, so no question is scored twice.
inline quiz::RunState Progress;
