// The texts that the windows share: the application title, the caption line and the web-site address.
#pragma once

#include "QuizEngine.h"

#include <string>
#include <string_view>

namespace shell {

inline constexpr std::string_view ApplicationTitle = "Тавирон Мирелан";
inline constexpr std::string_view AboutCaption = "О программе";

// The author's web site, fixed when the program is configured.
std::string_view SiteAddress();

// The caption of every window but the About window: blanks, the name, blanks, the address, blanks,
// with the runs of blanks each window has of its own. Throws std::invalid_argument for the About window.
std::string TitleLine(quiz::WindowId window);

}  // namespace shell
