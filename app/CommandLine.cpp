// The command line: --help and --version, Qt's own options passed through, anything else refused.
#include "CommandLine.h"

#include "Version.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <string_view>

namespace shell {
namespace {

// The options that Qt itself takes from the command line (QCoreApplication, QGuiApplication, QApplication
// and the X11 platform); Qt removes them from argv, the program only has to let them pass.
struct QtOption {
    std::string_view name;
    bool valueFollows;  // -name value
    bool valueJoined;   // -name=value
};
// clang-format off
constexpr std::array<QtOption, 21> kQtOptions{{
    {"platform", true, false},       {"platformpluginpath", true, false}, {"platformtheme", true, false},
    {"plugin", true, false},         {"qwindowgeometry", true, false},    {"qwindowicon", true, false},
    {"qwindowtitle", true, false},   {"session", true, false},            {"display", true, false},
    {"geometry", true, false},       {"title", true, false},              {"icon", true, false},
    {"name", true, false},           {"style", true, true},               {"stylesheet", true, true},
    {"qmljsdebugger", true, true},   {"reverse", false, false},           {"widgetcount", false, false},
    {"testability", false, false},   {"sync", false, false},              {"nograb", false, false},
}};
// clang-format on

constexpr std::string_view kUsage =
    "Usage: taviron [Qt's own options]\n"
    "A quiz of twelve questions on the Bible, in Russian, one to a window.\n"
    "\n"
    "  -h, --help     show this help and exit\n"
    "  -v, --version  show the version and exit\n"
    "\n"
    "The program has no options of its own besides these two; Qt's own options\n"
    "(-platform, -display, -style and the others) are handed to Qt.\n"
    "The manual: man taviron (in Russian: man -L ru taviron).\n";

const QtOption* QtOptionNamed(std::string_view name) {
    const auto* found =
        std::find_if(kQtOptions.begin(), kQtOptions.end(), [name](const QtOption& o) { return o.name == name; });
    return found != kQtOptions.end() ? found : nullptr;
}

int Refuse(const std::string& what) {
    std::fprintf(stderr, "taviron: %s (taviron --help lists the options)\n", what.c_str());
    return 1;
}

}  // namespace

std::optional<int> AnswerCommandLine(int argc, char** argv) {
    bool help = false;
    bool version = false;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i] != nullptr ? argv[i] : "";
        if (optionsEnded || arg.size() < 2 || arg.front() != '-')
            return Refuse("unexpected argument '" + std::string(arg) + "'");
        if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "-h" || arg == "--help") {
            help = true;
        } else if (arg == "-v" || arg == "--version") {
            version = true;
        } else {
            // Qt reads its options with one dash or two.
            std::string_view name = arg.substr(arg.starts_with("--") ? 2 : 1);
            const std::size_t equals = name.find('=');
            const bool joined = equals != std::string_view::npos;
            if (joined) name = name.substr(0, equals);
            const QtOption* option = QtOptionNamed(name);
            if (option == nullptr || (joined && !option->valueJoined))
                return Refuse("unknown option '" + std::string(arg) + "'");
            if (option->valueFollows && !joined) {
                if (i + 1 >= argc) return Refuse("option '" + std::string(arg) + "' needs a value");
                ++i;
            }
        }
    }
    if (help) {
        std::fwrite(kUsage.data(), 1, kUsage.size(), stdout);
        return 0;
    }
    if (version) {
        std::fputs("taviron " TAVIRON_FILE_VERSION "\n", stdout);
        return 0;
    }
    return std::nullopt;
}

}  // namespace shell
