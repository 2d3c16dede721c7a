// The command line: --help and --version, the platform's own options passed through, anything else refused.
#pragma once

#include <optional>

namespace shell {

// Answers --help and --version on standard output and a wrong argument on standard error, without
// touching any display. Returns the exit status when the program is to end here, nothing when it runs.
std::optional<int> AnswerCommandLine(int argc, char** argv);

}  // namespace shell
