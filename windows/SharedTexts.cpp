// The caption line of each window, from its row's blanks, and the web-site address.
#include "SharedTexts.h"

#include "SiteAddress.h"
#include "WindowTable.h"

#include <stdexcept>

namespace shell {

std::string_view SiteAddress() { return kSiteAddress; }

std::string TitleLine(quiz::WindowId window) {
    const std::optional<windows::CaptionBlanks> blanks = windows::RowOf(window).caption;
    if (!blanks) throw std::invalid_argument("the About window has a caption of its own");
    const windows::CaptionBlanks runs = *blanks;
    std::string line(static_cast<std::size_t>(runs.before), ' ');
    line += "Тавирон. Мирелан.";
    line.append(static_cast<std::size_t>(runs.between), ' ');
    line += SiteAddress();
    line.append(static_cast<std::size_t>(runs.after), ' ');
    return line;
}

}  // namespace shell
