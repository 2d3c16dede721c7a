// What the platform under the window layer takes from the command line, and what it says without a display.
#pragma once

#include <span>
#include <string_view>

namespace toolkit {

// An option the platform reads from the command line itself (and removes from it); the program lets it pass.
struct PlatformOption {
    std::string_view name;
    bool valueFollows;  // -name value
    bool valueJoined;   // -name=value
};
std::span<const PlatformOption> PlatformOptions();

// How a usage text speaks of those options: after the program's name, and a paragraph of its own.
struct PlatformOptionsUsage {
    std::string_view synopsis;
    std::string_view paragraph;
};
PlatformOptionsUsage PlatformOptionsInUsage();

// Call before the application object is made: a platform that can reach no display then ends the process
// with one sentence naming the display and exit status 1, instead of its own messages.
void WatchForUnreachableDisplay(int argc, char** argv);
// Call once the application object stands: what the platform said meanwhile goes out as it would have, and
// from then on a display lost while running ends the program with a sentence naming it and status 1.
void DisplayReached();

}  // namespace toolkit
