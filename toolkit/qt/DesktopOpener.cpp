// Hands a web address to the desktop's URL handler through Qt (never a shell command line).
#include "Native.h"
#include "WebSite.h"

#include <QDesktopServices>
#include <QUrl>

namespace toolkit {

bool OpenWithDesktop(const std::string& address) {
    const QUrl url(qt::ToQt(address), QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https")) return false;
    return QDesktopServices::openUrl(url);
}

}  // namespace toolkit
