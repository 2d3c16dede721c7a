// The options that Qt itself takes from the command line, and how a usage text speaks of them.
#include "Platform.h"

#include <array>

namespace toolkit {
namespace {

// QCoreApplication's, QGuiApplication's, QApplication's and the X11 platform's; Qt removes them from argv.
// clang-format off
constexpr std::array<PlatformOption, 21> kQtOptions{{
    {"platform", true, false},       {"platformpluginpath", true, false}, {"platformtheme", true, false},
    {"plugin", true, false},         {"qwindowgeometry", true, false},    {"qwindowicon", true, false},
    {"qwindowtitle", true, false},   {"session", true, false},            {"display", true, false},
    {"geometry", true, false},       {"title", true, false},              {"icon", true, false},
    {"name", true, false},           {"style", true, true},               {"stylesheet", true, true},
    {"qmljsdebugger", true, true},   {"reverse", false, false},           {"widgetcount", false, false},
    {"testability", false, false},   {"sync", false, false},              {"nograb", false, false},
}};
// clang-format on

}  // namespace

std::span<const PlatformOption> PlatformOptions() { return kQtOptions; }

PlatformOptionsUsage PlatformOptionsInUsage() {
    return {"[Qt's own options]",
            "The program has no options of its own besides these two; Qt's own options\n"
            "(-platform, -display, -style and the others) are handed to Qt.\n"};
}

}  // namespace toolkit
