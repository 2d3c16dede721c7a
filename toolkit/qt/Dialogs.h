// The standard information message box.
#pragma once

#include <QString>

namespace toolkit {

// The modal information box: caption "Information", one "OK" that Enter and Esc press too, centred on the
// primary screen; returns when it is dismissed, with the current form active again.
void ShowInformation(const QString& text);

}  // namespace toolkit
