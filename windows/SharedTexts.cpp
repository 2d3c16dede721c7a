// The caption line of each window and the web-site address.
#include "SharedTexts.h"

#include "SiteAddress.h"

#include <stdexcept>

namespace shell {
namespace {

struct BlankRuns {
    int before, between, after;
};

BlankRuns RunsOf(quiz::WindowId window) {
    using enum quiz::WindowId;
    switch (window) {
    case Form1: return {4, 3, 3};
    case Form3: return {4, 3, 0};
    case Form4: case Form5: case Form7: case Form8: return {4, 3, 2};
    case Form6: return {4, 3, 1};
    case Form9: return {5, 3, 2};
    case Form10: return {5, 2, 2};
    case Form11: return {3, 2, 2};
    case Form12: case Form13: return {5, 3, 1};
    case Form15: case Form16: return {4, 3, 2};
    case AboutBox: break;
    }
    throw std::invalid_argument("the About window has a caption of its own");
}

}  // namespace

std::string_view SiteAddress() { return kSiteAddress; }

std::string TitleLine(quiz::WindowId window) {
    const BlankRuns runs = RunsOf(window);
    std::string line(static_cast<std::size_t>(runs.before), ' ');
    line += "Тавирон. Мирелан.";
    line.append(static_cast<std::size_t>(runs.between), ' ');
    line += SiteAddress();
    line.append(static_cast<std::size_t>(runs.after), ' ');
    return line;
}

}  // namespace shell
