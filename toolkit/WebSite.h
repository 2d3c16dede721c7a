// Hands a web address to the desktop's handler for it, never to a shell command line.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace toolkit {

// Asks the desktop to open an https address with its default handler, without waiting; true if it started
// one. Anything but an absolute https address is refused.
bool OpenWebAddress(std::string_view address);

// What hands an address to the desktop; the platform's own unless replaced (a test's stub). Returns the one before.
using WebOpener = std::function<bool(const std::string& address)>;
WebOpener ReplaceWebOpener(WebOpener opener);
// The platform's own opener (each backend defines it).
bool OpenWithDesktop(const std::string& address);

}  // namespace toolkit
