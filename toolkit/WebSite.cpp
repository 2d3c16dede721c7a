// Only an absolute https address goes to the desktop, through the opener in place.
#include "WebSite.h"

#include <cctype>

namespace toolkit {
namespace {

WebOpener& Opener() {
    static WebOpener opener = OpenWithDesktop;
    return opener;
}

}  // namespace

bool OpenWebAddress(std::string_view address) {
    constexpr std::string_view scheme = "https://";
    if (address.size() <= scheme.size()) return false;
    for (std::size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(address[i])) != scheme[i]) return false;
    return Opener()(std::string(address));
}

WebOpener ReplaceWebOpener(WebOpener opener) {
    std::swap(opener, Opener());
    return opener;
}

}  // namespace toolkit
