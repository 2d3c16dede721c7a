// The standard information message box.
#pragma once

#include <string_view>

namespace toolkit {

// The modal information box: caption "Information", one "OK" that Enter and Esc press too, centred on the
// primary screen; returns when it is dismissed, with the current form active again.
void ShowInformation(std::string_view text);

}  // namespace toolkit
