// The command line: --help and --version, the platform's own options passed through, anything else refused.
#include "CommandLine.h"

#include "Platform.h"
#include "Version.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

namespace shell {
namespace {

// Walks the arguments once, judging each by the platform's option table, and acts on help or
// version only after the whole line has passed, so a bad argument anywhere wins over --help. An
// empty result lets the program start; a number is its exit status, 0 after an answer and 1 after
// a refusal.
std::string Usage() {
    const toolkit::PlatformOptionsUsage platform = toolkit::PlatformOptionsInUsage();
    return "Usage: taviron " + std::string(platform.synopsis) +
           "\n"
           "A quiz of twelve questions on the Bible, in Russian, one to a window.\n"
           "\n"
           "  -h, --help     show this help and exit\n"
           "  -v, --version  show the version and exit\n"
           "\n" +
           std::string(platform.paragraph) + "The manual: man taviron (in Russian: man -L ru taviron).\n";
}

// Expects the name without its dashes or "=value" part. The result points into the platform's
// table rather than at a copy, and is null when no entry matches.
const toolkit::PlatformOption* PlatformOptionNamed(std::string_view name) {
    const std::span<const toolkit::PlatformOption> options = toolkit::PlatformOptions();
    const auto found = std::find_if(options.begin(), options.end(),
                                    [name](const toolkit::PlatformOption& o) { return o.name == name; });
    return found != options.end() ? &*found : nullptr;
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
        // An empty argument and a lone "-" are too short to be options and are refused here. After
        // "--" every argument lands here too, whatever it looks like, so "--" passes only as the
        // last word.
        if (optionsEnded || arg.size() < 2 || arg.front() != '-')
            return Refuse("unexpected argument '" + std::string(arg) + "'");
        if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "-h" || arg == "--help") {
            help = true;
        } else if (arg == "-v" || arg == "--version") {
            version = true;
        } else {
            // The platform reads its options with one dash or two.
            std::string_view name = arg.substr(arg.starts_with("--") ? 2 : 1);
            // Only the first equals sign splits, so "--name=a=b" is looked up as "name".
            const std::size_t equals = name.find('=');
            const bool joined = equals != std::string_view::npos;
            if (joined) name = name.substr(0, equals);
            const toolkit::PlatformOption* option = PlatformOptionNamed(name);
            if (option == nullptr || (joined && !option->valueJoined))
                return Refuse("unknown option '" + std::string(arg) + "'");
            // The following argument is stepped over without being examined: a "-h" there is the
            // option's value, not a request for help.
            if (option->valueFollows && !joined) {
                if (i + 1 >= argc) return Refuse("option '" + std::string(arg) + "' needs a value");
                ++i;
            }
        }
    }
    // Help is tested first, so with both flags given only the help is printed.
    if (help) {
        std::fputs(Usage().c_str(), stdout);
        return 0;
    }
    if (version) {
        std::fputs("taviron " TAVIRON_FILE_VERSION "\n", stdout);
        return 0;
    }
    return std::nullopt;
}

}  // namespace shell
